#pragma once
// One shop row of the world window (template "ui/Prefab/WorldView", on whose root it sits):
// icon, name, the go button, the current-shop mark and the unlock button with its lock.
#include <functional>
#include <string_view>

#include "economy/FactoryInfo.h"
#include "engine/scene/BoundChild.h"
#include "engine/scene/Component.h"

namespace eng {
class GameObject;
namespace ui {
class Button;
class Image;
}  // namespace ui
}  // namespace eng
class LangProxy;

class WorldView : public eng::Component {
  public:
    static constexpr const char* kTemplate = "WorldView";
    static constexpr eng::BoundChild kChildren[] = {
        {"icon", "Image"}, {"txtTitle", "Text"},    {"btnGo", "Button"},
        {"cur", ""},       {"btnUnlock", "Button"}, {"btnUnlock/lock", ""},
    };

    std::span<const eng::BoundChild> BoundChildren() const override { return kChildren; }

    // Binds the row's controls; onUnlocked runs after the row's shop was unlocked (the window
    // rebuilds its list).
    void Setup(std::function<void()> onUnlocked);

    void SetData(FactoryInfo* info);
    void RefreshBtn();

    eng::GameObject* go = nullptr;
    FactoryInfo* factoryInfo = nullptr;

  private:
    void OnGo();
    void OnUnlock();

    eng::ui::Image* m_icon = nullptr;
    LangProxy* m_title = nullptr;
    eng::ui::Button* m_go = nullptr;
    eng::GameObject* m_cur = nullptr;
    eng::ui::Button* m_unlock = nullptr;
    eng::GameObject* m_lock = nullptr;
    std::function<void()> m_onUnlocked;
};
