#pragma once
// One card of the research window (template "ui/Prefab/ResearchGroupView", on whose root it
// sits): an area group's name, text and icon; for a built area the share of its researches
// done, the go button to its tree and the running research; for an area not built yet its
// build button or its construction countdown.
#include <functional>

#include "engine/scene/BoundChild.h"
#include "engine/scene/Component.h"

namespace eng {
class GameObject;
namespace ui {
class Button;
class Image;
class Text;
}  // namespace ui
}  // namespace eng
class BaseAreaInfo;
class LangProxy;
class ResearchAreaGroup;
class ResearchInfo;

class ResearchGroupView : public eng::Component {
  public:
    static constexpr const char* kTemplate = "ResearchGroupView";
    // Card heights without and with the bottom line.
    static constexpr float kHeight = 240.0f;
    static constexpr float kLineHeight = 110.0f;
    static constexpr eng::BoundChild kChildren[] = {
        {"icon", "Image"},
        {"lock", ""},
        {"txtTitle", "Text"},
        {"txtDesc", "Text"},
        {"Progress/fill", "Image"},
        {"Progress/txt", "Text"},
        {"btnGo", "Button"},
        {"btnBuild", "Button"},
        {"btnBuild/txtCost", "Text"},
        {"Line", ""},
        {"Line/icon", "Image"},
        {"Line/txtName", "Text"},
        {"Line/Bar/fill", "Image"},
        {"Line/Bar/txtTime", "Text"},
        {"Line/btnSkip", "Button"},
        {"Line/btnSkip/txtCost", "Text"},
    };
    std::span<const eng::BoundChild> BoundChildren() const override { return kChildren; }

    // changed: the card's content changed after a press (the panel lays out again).
    void Setup(std::function<void()> changed);
    void SetData(ResearchAreaGroup* group, BaseAreaInfo* area, bool isUnlock);
    void Refresh();
    // The bottom line's time, price and fill only; false when what the card shows changed
    // shape (a research started or ended), so the caller refreshes it whole.
    bool RefreshTime();
    float Height() const;

    ResearchAreaGroup* areaGroup = nullptr;
    BaseAreaInfo* areaInfo = nullptr;
    bool isUnlock = true;
    ResearchInfo* researchInfo = nullptr;  // the group's first research
    ResearchInfo* curInfo = nullptr;       // the running one on the bottom line

  private:
    void OnGo();
    void OnBuild();
    void OnSkip();

    std::function<void()> m_changed;
    eng::ui::Image* m_icon = nullptr;
    eng::GameObject* m_lock = nullptr;
    LangProxy* m_title = nullptr;
    LangProxy* m_desc = nullptr;
    eng::GameObject* m_progress = nullptr;
    eng::ui::Image* m_progressFill = nullptr;
    eng::ui::Text* m_progressText = nullptr;
    eng::ui::Button* m_go = nullptr;
    eng::ui::Button* m_build = nullptr;
    eng::ui::Text* m_buildCost = nullptr;
    eng::GameObject* m_line = nullptr;
    eng::ui::Image* m_lineIcon = nullptr;
    LangProxy* m_lineName = nullptr;
    eng::ui::Image* m_lineFill = nullptr;
    eng::ui::Text* m_lineTime = nullptr;
    eng::ui::Button* m_skip = nullptr;
    eng::ui::Text* m_skipCost = nullptr;
    bool m_lineShown = false;
};
