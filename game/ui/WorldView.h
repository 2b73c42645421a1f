#pragma once
// One shop row of the world window (template "ui/Prefab/WorldView"): icon, name, the go
// button, the current-shop mark and the unlock button with its lock. A plain object around
// its UI object.
#include <functional>
#include <string_view>

#include "economy/FactoryInfo.h"
#include "ui/UiChildPath.h"

namespace eng {
class GameObject;
namespace ui {
class Button;
class Image;
}  // namespace ui
}  // namespace eng
class LangProxy;

class WorldView {
  public:
    static constexpr const char* kTemplate = "WorldView";
    static constexpr UiChildPath kPaths[] = {
        {"icon", "Image"}, {"txtTitle", "Text"},    {"btnGo", "Button"},
        {"cur", ""},       {"btnUnlock", "Button"}, {"btnUnlock/lock", ""},
    };

    // onUnlocked runs after the row's shop was unlocked (the window rebuilds its list).
    WorldView(eng::GameObject* go, std::function<void()> onUnlocked);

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
