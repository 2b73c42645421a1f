/*
 * Owns the object tree through m_roots and keeps m_rootView, raw pointers to the same roots, for
 * lookups and visits to walk; adding or detaching a root rebuilds it. Destruction takes two steps:
 * Destroy moves an object out of the tree into m_doomed, and FlushDestroyed frees it later. Layer
 * names map to numbers, and the map grows as unknown names are asked for.
 */
#include "engine/scene/Scene.h"

#include <algorithm>

#include "engine/base/Log.h"

namespace eng {

Scene::Scene() : m_handles(std::make_shared<HandleTable>()) {
    m_layers = {
        {"Default", 0}, {"TransparentFX", 1}, {"Ignore Raycast", 2}, {"Water", 4}, {"UI", 5}};
}

Scene::~Scene() {
    FlushDestroyed();
    // Lookups walk this view, so it is emptied before the objects it points to are freed.
    m_rootView.clear();
    m_roots.clear();
    FlushDestroyed();  // an OnDestroy above may have destroyed something
    // Handles held past the scene read null.
    m_handles->ReleaseAll();
}

GameObject* Scene::CreateObject(std::string name, GameObject* parent) {
    auto obj = std::make_unique<GameObject>(this, std::move(name));
    GameObject* raw = obj.get();
    if (parent)
        parent->AdoptChild(std::move(obj));
    else
        AdoptRoot(std::move(obj));
    // Under a destroyed parent it goes with the parent.
    if (parent && parent->destroyed()) raw->MarkDestroyed();
    return raw;
}

void Scene::Destroy(GameObject* obj) {
    // A second Destroy of the same object, or one aimed at another scene's object, does nothing.
    if (!obj || obj->m_destroyed || obj->m_scene != this) return;
    std::unique_ptr<GameObject> owned;
    if (obj->m_parent)
        obj->m_parent->DetachChild(obj, owned);
    else
        owned = DetachRoot(obj);
    if (!owned) return;
    obj->m_parent = nullptr;
    obj->MarkDestroyed();
    m_doomed.push_back(std::move(owned));
}

void Scene::FlushDestroyed() {
    while (!m_doomed.empty()) {
        std::vector<std::unique_ptr<GameObject>> batch;
        // An OnDestroy may call Destroy, which appends to m_doomed. Swapping keeps that append
        // away from the vector being cleared, and the loop picks it up on its next round.
        batch.swap(m_doomed);
        batch.clear();  // components get OnDestroy, children follow
    }
}

void Scene::AdoptRoot(std::unique_ptr<GameObject> obj) {
    obj->m_parent = nullptr;
    obj->InvalidateWorld();
    m_roots.push_back(std::move(obj));
    RebuildRootView();
}

std::unique_ptr<GameObject> Scene::DetachRoot(GameObject* obj) {
    auto it =
        std::find_if(m_roots.begin(), m_roots.end(), [obj](auto& p) { return p.get() == obj; });
    if (it == m_roots.end()) return nullptr;
    auto out = std::move(*it);
    m_roots.erase(it);
    RebuildRootView();
    return out;
}

void Scene::RebuildRootView() {
    m_rootView.clear();
    for (auto& r : m_roots)
        m_rootView.push_back(r.get());
}

// "/Root/Camera" loses its leading slash, then splits into "Root" and "Camera". Roots may share a
// name: when one lacks the rest of the path, the next match is tried.
GameObject* Scene::Find(std::string_view path) const {
    while (!path.empty() && path.front() == '/')
        path.remove_prefix(1);
    const size_t slash = path.find('/');
    std::string_view head = path.substr(0, slash);
    std::string_view rest =
        slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    for (auto* r : m_rootView)
        if (r->name() == head)
            if (auto* f = r->Find(rest)) return f;
    return nullptr;
}

void Scene::UnloadNonPersistent() {
    // Collected first because Destroy rebuilds m_rootView, which would invalidate a loop running
    // over it.
    std::vector<GameObject*> doomed;
    for (auto* r : m_rootView)
        if (!r->persistent()) doomed.push_back(r);
    for (auto* d : doomed)
        Destroy(d);
}

int Scene::LayerFromName(const std::string& name) {
    auto it = m_layers.find(name);
    if (it != m_layers.end()) return it->second;
    int next = 8;  // user layers start at 8
    for (auto& [n, v] : m_layers)
        next = std::max(next, v + 1);
    // The name is not stored, so a later call with it fails again; the caller gets 0, the number
    // of "Default".
    if (next > 31) {
        Log::Error("no free layer for {}", name);
        return 0;
    }
    m_layers[name] = next;
    return next;
}

std::string Scene::LayerName(int layer) const {
    for (auto& [n, v] : m_layers)
        if (v == layer) return n;
    return {};
}

size_t Scene::ObjectCount() const {
    size_t n = 0;
    Visit([&n](GameObject&) {
        ++n;
        return true;
    });
    return n;
}

}  // namespace eng
