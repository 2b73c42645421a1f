#pragma once
// How the research views (cards, rows, cells) find their parts: a part missing from a template
// is logged with the view's name and comes back as nullptr, and the view goes on without it.
#include <string_view>

#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"

namespace research_view {

inline eng::GameObject* Child(eng::GameObject* go, std::string_view path, const char* view) {
    eng::GameObject* c = go ? go->Find(path) : nullptr;
    if (!c) eng::Log::Error("view {}: no child {}", view, path);
    return c;
}
template <typename T>
T* Part(eng::GameObject* go, std::string_view path, const char* what, const char* view) {
    eng::GameObject* c = Child(go, path, view);
    T* t = c ? c->GetComponent<T>() : nullptr;
    if (c && !t) eng::Log::Error("view {}: child {} has no {}", view, path, what);
    return t;
}

}  // namespace research_view
