#pragma once
// Scene objects: name, active flag, layer, a parent and ordered children, a transform
// (local position, rotation, scale) and components. Parents own their children.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/ObjectHandle.h"

namespace eng {

class Scene;

// Euler angles in degrees, applied Z, then X, then Y (y up, +z forward, left-handed).
glm::quat EulerToQuat(const glm::vec3& degrees);
glm::vec3 QuatToEuler(const glm::quat& q);

class GameObject {
  public:
    GameObject(Scene* scene, std::string name);
    ~GameObject();
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    const std::string& name() const { return m_name; }
    void SetName(std::string n) { m_name = std::move(n); }
    Scene* scene() const { return m_scene; }

    // A destroyed object reads inactive until the end-of-frame flush frees it.
    bool activeSelf() const { return m_active && !m_destroyed; }
    bool activeInHierarchy() const;
    void SetActive(bool active) { m_active = active; }
    // True from Scene::Destroy on (for it and everything below it).
    bool destroyed() const { return m_destroyed; }
    // A handle that reads null once this object is destroyed.
    ObjectHandle handle() const { return ObjectHandle(this); }

    int layer() const { return m_layer; }
    void SetLayer(int layer) { m_layer = layer; }
    void SetLayerRecursively(int layer);

    bool persistent() const { return m_persistent; }
    // Survives Scene::Load (the boot object).
    void SetPersistent(bool p) { m_persistent = p; }

    // Hierarchy.
    GameObject* parent() const { return m_parent; }
    const std::vector<GameObject*>& children() const { return m_childView; }
    size_t childCount() const { return m_children.size(); }
    GameObject* GetChild(size_t index) const;
    // "a/b/c" below this object; empty path gives this object.
    GameObject* Find(std::string_view path) const;
    // Depth-first search for a descendant of the given name.
    GameObject* FindDeep(std::string_view name) const;
    // Moves this object under newParent (nullptr: a scene root). With worldPositionStays the
    // world placement is kept, otherwise the local placement.
    void SetParent(GameObject* newParent, bool worldPositionStays = true);
    bool IsChildOf(const GameObject* ancestor) const;
    int siblingIndex() const;
    void SetSiblingIndex(int index);
    std::string Path() const;  // from the scene root, "/" separated

    // Transform.
    const glm::vec3& localPosition() const { return m_localPos; }
    const glm::quat& localRotation() const { return m_localRot; }
    const glm::vec3& localScale() const { return m_localScale; }
    glm::vec3 localEulerAngles() const { return QuatToEuler(m_localRot); }
    void SetLocalPosition(const glm::vec3& p) {
        m_localPos = p;
        InvalidateWorld();
    }
    void SetLocalRotation(const glm::quat& q) {
        m_localRot = glm::normalize(q);
        InvalidateWorld();
    }
    void SetLocalEulerAngles(const glm::vec3& e) {
        m_localRot = EulerToQuat(e);
        InvalidateWorld();
    }
    void SetLocalScale(const glm::vec3& s) {
        m_localScale = s;
        InvalidateWorld();
    }

    glm::vec3 position() const;
    glm::quat rotation() const;
    glm::vec3 eulerAngles() const { return QuatToEuler(rotation()); }
    glm::vec3 lossyScale() const;
    void SetPosition(const glm::vec3& worldPos);
    void SetRotation(const glm::quat& worldRot);
    void SetEulerAngles(const glm::vec3& e) { SetRotation(EulerToQuat(e)); }

    // Cached; any change of this object's or an ancestor's placement or parent recomputes it.
    const glm::mat4& localToWorld() const;
    glm::mat4 worldToLocal() const;
    glm::vec3 TransformPoint(const glm::vec3& local) const;
    glm::vec3 InverseTransformPoint(const glm::vec3& world) const;
    glm::vec3 TransformDirection(const glm::vec3& local) const;
    glm::vec3 forward() const;  // +z in world space
    glm::vec3 right() const;
    glm::vec3 up() const;
    // Turns +z towards the target point, keeping worldUp as up where possible.
    void LookAt(const glm::vec3& target, const glm::vec3& worldUp = {0, 1, 0});
    void Translate(const glm::vec3& delta) {
        m_localPos += delta;
        InvalidateWorld();
    }

    // Components.
    template <typename T, typename... Args>
    T* AddComponent(Args&&... args) {
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = c.get();
        Attach(std::type_index(typeid(T)), std::move(c));
        return raw;
    }
    Component* AddComponentByName(const std::string& typeName);
    template <typename T>
    T* GetComponent() const {
        for (auto& e : m_components)
            if (auto* p = dynamic_cast<T*>(e.component.get())) return p;
        return nullptr;
    }
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (auto* c = GetComponent<T>()) return c;
        for (auto* ch : m_childView) {
            if (!includeInactive && !ch->activeSelf()) continue;
            if (auto* c = ch->GetComponentInChildren<T>(includeInactive)) return c;
        }
        return nullptr;
    }
    template <typename T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
        for (auto& e : m_components)
            if (auto* p = dynamic_cast<T*>(e.component.get())) out.push_back(p);
        for (auto* ch : m_childView)
            if (includeInactive || ch->activeSelf())
                ch->GetComponentsInChildren<T>(out, includeInactive);
    }
    template <typename T>
    T* GetComponentInParent() const {
        for (const GameObject* o = this; o; o = o->m_parent)
            if (auto* c = o->GetComponent<T>()) return c;
        return nullptr;
    }
    template <typename T>
    bool RemoveComponent() {
        for (size_t i = 0; i < m_components.size(); ++i)
            if (dynamic_cast<T*>(m_components[i].component.get())) {
                RemoveComponentAt(i);
                return true;
            }
        return false;
    }
    const std::vector<Component*>& components() const { return m_componentView; }

    // Weak token: expires when the object is destroyed (tweens and routines hold it).
    // Expires at Scene::Destroy.
    std::weak_ptr<void> AliveToken() const { return m_alive; }

    // Copies name, flags, transform, components (through their registered type) and children.
    GameObject* CloneUnder(GameObject* parent) const;

  private:
    friend class Scene;
    friend class Template;
    friend class ObjectHandle;
    struct Entry {
        std::type_index type;
        std::unique_ptr<Component> component;
        std::string typeName;  // registered name, for copies
    };
    void Attach(std::type_index type, std::unique_ptr<Component> c, std::string typeName = {},
                bool awake = true);
    Component* AddComponentByName(const std::string& typeName, bool awake);
    // Creation hooks of every component not yet awake, children before parents.
    void AwakeTree();
    void MarkDestroyed();
    void InvalidateWorld();
    GameObject* CloneTree(GameObject* parent) const;
    void RemoveComponentAt(size_t i);
    void DetachChild(GameObject* child, std::unique_ptr<GameObject>& out);
    void AdoptChild(std::unique_ptr<GameObject> child);
    void RebuildChildView();
    void DestroyComponents();

    Scene* m_scene;
    std::string m_name;
    bool m_active = true;
    bool m_persistent = false;
    int m_layer = 0;
    GameObject* m_parent = nullptr;
    std::vector<std::unique_ptr<GameObject>> m_children;
    std::vector<GameObject*> m_childView;
    std::vector<Entry> m_components;
    std::vector<Component*> m_componentView;
    glm::vec3 m_localPos{0.0f};
    glm::quat m_localRot{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 m_localScale{1.0f};
    std::shared_ptr<char> m_alive;
    HandleTable::Ref m_ref;
    bool m_destroyed = false;
    mutable bool m_worldDirty = true;
    mutable glm::mat4 m_world{1.0f};
};

}  // namespace eng
