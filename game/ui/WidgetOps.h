#pragma once
// Null-safe setters the windows share: a child missing from a template is logged once when the
// window binds it, so the refresh paths simply skip it.
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace widget {

inline void Show(eng::GameObject* go, bool shown) {
    if (go && go->activeSelf() != shown) go->SetActive(shown);
}
inline void ShowButton(eng::ui::Button* b, bool shown) {
    if (b) Show(b->gameObject(), shown);
}
inline void SetRaw(eng::ui::Text* t, const std::string& s) {
    if (t) t->SetText(s);
}

}  // namespace widget
