#pragma once
// What a player sees of an open window, read by child path: the window tests share these.
#include <gtest/gtest.h>

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ui/BaseWindow.h"

namespace window_query {

inline eng::GameObject* Child(BaseWindow* w, const std::string& path) {
    return w ? w->gameObject()->Find(path) : nullptr;
}
inline std::string TextAt(BaseWindow* w, const std::string& path) {
    if (!w) return "<no window>";
    eng::GameObject* go = Child(w, path);
    auto* t = go ? go->GetComponent<eng::ui::Text>() : nullptr;
    return t ? t->text() : "<no text>";
}
inline bool Shown(BaseWindow* w, const std::string& path) {
    eng::GameObject* go = Child(w, path);
    return go && go->activeInHierarchy();
}
inline eng::ui::Button* ButtonAt(BaseWindow* w, const std::string& path) {
    eng::GameObject* go = Child(w, path);
    return go ? go->GetComponent<eng::ui::Button>() : nullptr;
}
// A player's tap: it never reaches a disabled button's listeners.
inline void Click(BaseWindow* w, const std::string& path) {
    eng::ui::Button* b = ButtonAt(w, path);
    ASSERT_TRUE(b) << path;
    if (b->IsInteractable()) b->Click();
}

}  // namespace window_query
