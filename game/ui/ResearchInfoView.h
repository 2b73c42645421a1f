#pragma once
// One research in the detail window's tree (template "ui/Prefab/ResearchInfoView", on whose
// root it sits): icon, chain step, cost, time and its state's background; a tap selects it.
#include <functional>

#include <glm/vec2.hpp>

#include "engine/scene/BoundChild.h"
#include "engine/scene/Component.h"

namespace eng {
class GameObject;
namespace ui {
class Image;
class Text;
}  // namespace ui
}  // namespace eng
class ResearchInfo;

class ResearchInfoView : public eng::Component {
  public:
    static constexpr const char* kTemplate = "ResearchInfoView";
    static constexpr eng::BoundChild kChildren[] = {
        {"selected", ""},
        {"bg", ""},
        {"bgLock", ""},
        {"bgDone", ""},
        {"icon", "Image"},
        {"step/txt", "Text"},
        {"buildStep/txt", "Text"},
        {"cost/txtCost", "Text"},
        {"time/txtTime", "Text"},
        {"done", ""},
        {"running", ""},
        {"btn", "Button"},
    };
    std::span<const eng::BoundChild> BoundChildren() const override { return kChildren; }

    void Setup(std::function<void(ResearchInfoView&)> onClick);
    void SetData(ResearchInfo* info);
    void Refresh();
    void SetSelected(bool on);
    bool selected() const { return m_selected; }
    // The cell's size in canvas units, from its template.
    glm::vec2 Size() const;

    ResearchInfo* info = nullptr;

  private:
    eng::GameObject* m_selectedMark = nullptr;
    eng::GameObject* m_bg = nullptr;
    eng::GameObject* m_bgLock = nullptr;
    eng::GameObject* m_bgDone = nullptr;
    eng::ui::Image* m_icon = nullptr;
    eng::ui::Text* m_step = nullptr;
    eng::ui::Text* m_buildStep = nullptr;
    eng::ui::Text* m_cost = nullptr;
    eng::ui::Text* m_time = nullptr;
    eng::GameObject* m_done = nullptr;
    eng::GameObject* m_running = nullptr;
    bool m_selected = false;
};
