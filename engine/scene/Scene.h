#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/HandleTable.h"

namespace eng {

class Scene {
  public:
    Scene();
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    // A new active object at the origin under parent (nullptr: a root).
    GameObject* CreateObject(std::string name, GameObject* parent = nullptr);
    // Destroys the object, its components and its children at the end of the frame. From this
    // call on they are inactive, out of the tree (lookups, Visit, FindObjectOfType and the
    // systems skip them), their handles read null and their alive tokens expire; the memory
    // stays valid until FlushDestroyed, so raw pointers held during the frame stay usable.
    void Destroy(GameObject* obj);
    // Frees what Destroy marked (OnDestroy runs now). The host calls it once at the end of
    // every frame; a destruction caused by an OnDestroy is freed in the same flush.
    void FlushDestroyed();
    size_t PendingDestroyCount() const { return m_doomed.size(); }

    // The slot table behind ObjectHandle and Handle<T>.
    const std::shared_ptr<HandleTable>& Handles() const { return m_handles; }

    const std::vector<GameObject*>& roots() const { return m_rootView; }
    // "Root/Camera/FX_light": first segment names a root object.
    GameObject* Find(std::string_view path) const;

    template <typename T>
    T* FindObjectOfType(bool includeInactive = false) const {
        for (auto* r : m_rootView) {
            if (!includeInactive && !r->activeSelf()) continue;
            if (auto* c = r->GetComponentInChildren<T>(includeInactive)) return c;
        }
        return nullptr;
    }
    template <typename T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> out;
        for (auto* r : m_rootView)
            if (includeInactive || r->activeSelf())
                r->GetComponentsInChildren<T>(out, includeInactive);
        return out;
    }
    // Calls fn(T*) for every T in the scene, without building a list.
    template <typename T, typename F>
    void ForEachObjectOfType(F&& fn, bool includeInactive = false) const {
        Visit([&](GameObject& o) {
            if (!includeInactive && !o.activeSelf()) return false;
            for (Component* c : o.components())
                if (auto* t = dynamic_cast<T*>(c)) fn(t);
            return true;
        });
    }
    // Visits every object depth-first; return false from fn to skip its children. Allocates
    // nothing; objects destroyed during the visit are out of the tree and not reached.
    template <typename F>
    void Visit(F&& fn) const {
        for (size_t i = 0; i < m_rootView.size(); ++i)
            VisitFrom(*m_rootView[i], fn);
    }

    // Destroys every root that is not persistent (a scene change).
    void UnloadNonPersistent();

    // Named layers; unknown names are given the next free number (up to 31).
    int LayerFromName(const std::string& name);
    std::string LayerName(int layer) const;

    size_t ObjectCount() const;

  private:
    friend class GameObject;
    template <typename F>
    static void VisitFrom(GameObject& o, F& fn) {
        if (!fn(o)) return;
        const auto& ch = o.children();
        for (size_t i = 0; i < ch.size(); ++i)
            VisitFrom(*ch[i], fn);
    }
    void AdoptRoot(std::unique_ptr<GameObject> obj);
    std::unique_ptr<GameObject> DetachRoot(GameObject* obj);
    void RebuildRootView();

    std::shared_ptr<HandleTable> m_handles;  // first in, last out: objects release slots
    std::vector<std::unique_ptr<GameObject>> m_roots;
    std::vector<std::unique_ptr<GameObject>> m_doomed;
    std::vector<GameObject*> m_rootView;
    std::map<std::string, int> m_layers;
};

}  // namespace eng
