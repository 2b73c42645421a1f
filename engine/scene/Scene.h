#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/GameObject.h"

namespace eng {

class Scene {
  public:
    Scene();
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    // A new active object at the origin under parent (nullptr: a root).
    GameObject* CreateObject(std::string name, GameObject* parent = nullptr);
    // Destroys the object, its components and its children at once.
    void Destroy(GameObject* obj);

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
    // Visits every object depth-first; return false from fn to skip its children.
    void Visit(const std::function<bool(GameObject&)>& fn) const;

    // Destroys every root that is not persistent (a scene change).
    void UnloadNonPersistent();

    // Named layers; unknown names are given the next free number (up to 31).
    int LayerFromName(const std::string& name);
    std::string LayerName(int layer) const;

    size_t ObjectCount() const;

  private:
    friend class GameObject;
    void AdoptRoot(std::unique_ptr<GameObject> obj);
    std::unique_ptr<GameObject> DetachRoot(GameObject* obj);
    void RebuildRootView();

    std::vector<std::unique_ptr<GameObject>> m_roots;
    std::vector<GameObject*> m_rootView;
    std::map<std::string, int> m_layers;
};

}  // namespace eng
