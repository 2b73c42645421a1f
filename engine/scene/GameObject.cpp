/*
 * Implements the object tree: ownership, lookup, transforms, component lifetime and cloning. Each
 * object owns its children and components and keeps raw-pointer views of both in the same order
 * for iteration. World matrices are computed on demand and marked dirty down the tree when a
 * placement or parent changes. Destruction has two stages: MarkDestroyed cuts off handles and
 * tokens at once, and the destructor later runs OnDestroy and frees the memory. Clones are built
 * completely before AwakeTree runs their creation hooks.
 */
#include "engine/scene/GameObject.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/euler_angles.hpp>

#include <algorithm>
#include <cmath>

#include "engine/base/Guard.h"
#include "engine/base/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Scene.h"

namespace eng {

glm::quat EulerToQuat(const glm::vec3& d) {
    const glm::vec3 r = glm::radians(d);
    // Z first, then X, then Y: q = qy * qx * qz.
    const glm::quat qx = glm::angleAxis(r.x, glm::vec3(1, 0, 0));
    const glm::quat qy = glm::angleAxis(r.y, glm::vec3(0, 1, 0));
    const glm::quat qz = glm::angleAxis(r.z, glm::vec3(0, 0, 1));
    return glm::normalize(qy * qx * qz);
}

glm::vec3 QuatToEuler(const glm::quat& q) {
    // Inverse of R = Ry * Rx * Rz; angles wrapped to 0..360.
    const glm::mat3 m = glm::mat3_cast(glm::normalize(q));
    float x, y, z;
    const float sx = -m[2][1];  // row 1, column 2 (column-major)
    // Near x = +-90 degrees y and z turn about the same axis and cannot be told apart. Beyond
    // about 89.7 degrees x is set to exactly 90, z to 0, and y takes the combined turn: (90, 30,
    // 10) comes back as (90, 20, 0).
    if (std::abs(sx) < 0.99999f) {
        x = std::asin(std::clamp(sx, -1.0f, 1.0f));
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        x = sx > 0 ? glm::half_pi<float>() : -glm::half_pi<float>();
        y = std::atan2(-m[0][2], m[0][0]);
        z = 0.0f;
    }
    // fmod keeps the sign, so -90 becomes 270. Values just under 360, such as 359.9999 from a tiny
    // negative angle, become 0 so that rounding noise does not show as a full turn.
    auto wrap = [](float deg) {
        float w = std::fmod(deg, 360.0f);
        if (w < 0) w += 360.0f;
        if (w >= 359.9995f) w = 0.0f;
        return w;
    };
    return {wrap(glm::degrees(x)), wrap(glm::degrees(y)), wrap(glm::degrees(z))};
}

// The scene must not be null: its handle table issues this object's handle here.
GameObject::GameObject(Scene* scene, std::string name)
    : m_scene(scene), m_name(std::move(name)), m_alive(std::make_shared<char>(1)) {
    m_ref = m_scene->m_handles->Acquire(this);
}

GameObject::~GameObject() {
    // Components go first, so their OnDestroy can still reach the children.
    DestroyComponents();
    m_childView.clear();
    m_children.clear();
    // MarkDestroyed has already released the handle of a destroyed object; a second release must
    // not happen.
    if (!m_destroyed) m_scene->m_handles->Release(m_ref.index);
}

// Separate loops, so that every OnDestroy runs while its sibling components still exist.
void GameObject::DestroyComponents() {
    for (auto& e : m_components)
        Guard::Run("OnDestroy", [&e] { e.component->OnDestroy(); });
    for (auto& e : m_components)
        if (!m_destroyed) m_scene->m_handles->Release(e.component->m_ref.index);
    m_componentView.clear();
    m_components.clear();
}

// Makes the whole subtree unreachable through handles and alive tokens without freeing anything.
// The early return keeps each handle from being released twice when a child was destroyed before
// its parent.
void GameObject::MarkDestroyed() {
    if (m_destroyed) return;
    m_destroyed = true;
    m_alive.reset();
    m_scene->m_handles->Release(m_ref.index);
    for (auto& e : m_components)
        m_scene->m_handles->Release(e.component->m_ref.index);
    for (auto* c : m_childView)
        c->MarkDestroyed();
}

void GameObject::InvalidateWorld() {
    // A dirty object has only dirty descendants, so an invalidation can stop there.
    if (m_worldDirty) return;
    // localToWorld cleans ancestors before the object itself, which keeps the rule above true.
    m_worldDirty = true;
    for (auto* c : m_childView)
        c->InvalidateWorld();
}

// One inactive or destroyed ancestor is enough to make the object inactive here.
bool GameObject::activeInHierarchy() const {
    for (const GameObject* o = this; o; o = o->m_parent)
        if (!o->activeSelf()) return false;
    return true;
}

void GameObject::SetLayerRecursively(int layer) {
    m_layer = layer;
    for (auto* c : m_childView)
        c->SetLayerRecursively(layer);
}

GameObject* GameObject::GetChild(size_t index) const {
    return index < m_childView.size() ? m_childView[index] : nullptr;
}

// Takes the first child that matches each segment and never backtracks: with two children "A",
// "A/b" fails if only the second has a "b". Empty segments are skipped, so "/a//b" equals "a/b".
// Inactive objects are found too.
GameObject* GameObject::Find(std::string_view path) const {
    const GameObject* cur = this;
    while (!path.empty()) {
        const size_t slash = path.find('/');
        std::string_view seg = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        if (seg.empty()) continue;
        const GameObject* next = nullptr;
        for (auto* c : cur->m_childView)
            if (c->m_name == seg) {
                next = c;
                break;
            }
        if (!next) return nullptr;
        cur = next;
    }
    return const_cast<GameObject*>(cur);
}

// Tests each child before its descendants and finishes that branch before the next sibling; this
// object itself is not tested.
GameObject* GameObject::FindDeep(std::string_view name) const {
    for (auto* c : m_childView) {
        if (c->m_name == name) return c;
        if (auto* d = c->FindDeep(name)) return d;
    }
    return nullptr;
}

// An object counts as a child of itself; SetParent relies on this to refuse an object as its own
// parent.
bool GameObject::IsChildOf(const GameObject* ancestor) const {
    for (const GameObject* o = this; o; o = o->m_parent)
        if (o == ancestor) return true;
    return false;
}

int GameObject::siblingIndex() const {
    const auto& list = m_parent ? m_parent->m_childView : m_scene->roots();
    auto it = std::find(list.begin(), list.end(), this);
    return it == list.end() ? -1 : static_cast<int>(it - list.begin());
}

void GameObject::SetSiblingIndex(int index) {
    auto& owners = m_parent ? m_parent->m_children : m_scene->m_roots;
    auto it =
        std::find_if(owners.begin(), owners.end(), [this](auto& p) { return p.get() == this; });
    if (it == owners.end()) return;
    auto self = std::move(*it);
    owners.erase(it);
    // Clamped after the removal, so index is the final position: moving A to 2 in [A, B, C] gives
    // [B, C, A], and 99 also means last.
    index = std::clamp(index, 0, static_cast<int>(owners.size()));
    owners.insert(owners.begin() + index, std::move(self));
    if (m_parent)
        m_parent->RebuildChildView();
    else
        m_scene->RebuildRootView();
}

std::string GameObject::Path() const {
    std::string p = m_name;
    for (const GameObject* o = m_parent; o; o = o->m_parent)
        p = o->m_name + "/" + p;
    return p;
}

// Must follow every change to m_children, because lookups and tree walks read only the view.
void GameObject::RebuildChildView() {
    m_childView.clear();
    for (auto& c : m_children)
        m_childView.push_back(c.get());
}

// Hands ownership to the caller through out, which stays untouched if child is not in the list.
// The child's m_parent is left for the caller to reset.
void GameObject::DetachChild(GameObject* child, std::unique_ptr<GameObject>& out) {
    auto it = std::find_if(m_children.begin(), m_children.end(),
                           [child](auto& p) { return p.get() == child; });
    if (it == m_children.end()) return;
    out = std::move(*it);
    m_children.erase(it);
    RebuildChildView();
}

void GameObject::AdoptChild(std::unique_ptr<GameObject> child) {
    child->m_parent = this;
    // The cached matrix was computed under the former parent.
    child->InvalidateWorld();
    m_children.push_back(std::move(child));
    RebuildChildView();
}

void GameObject::SetParent(GameObject* newParent, bool worldPositionStays) {
    if (newParent == m_parent) return;
    if (m_destroyed || (newParent && newParent->m_destroyed)) {
        Log::Warning("SetParent: {} or its new parent is destroyed", m_name);
        return;
    }
    if (newParent && newParent->IsChildOf(this)) {
        Log::Error("SetParent: {} cannot become a child of its own descendant {}", m_name,
                   newParent->m_name);
        return;
    }
    // World values depend on the parent chain, so they are read before the object is detached.
    const glm::vec3 wp = position();
    const glm::quat wr = rotation();
    const glm::vec3 ws = lossyScale();
    std::unique_ptr<GameObject> self;
    if (m_parent)
        m_parent->DetachChild(this, self);
    else
        self = m_scene->DetachRoot(this);
    if (!self) return;
    m_parent = nullptr;
    if (newParent)
        newParent->AdoptChild(std::move(self));
    else
        m_scene->AdoptRoot(std::move(self));
    if (worldPositionStays) {
        SetPosition(wp);
        SetRotation(wr);
        // Undoes the new parent's scale per axis: world scale 6 under a parent scale of 2 gives
        // local 3. An axis where the parent is 0 takes the world value, avoiding a division by
        // zero.
        const glm::vec3 ps = m_parent ? m_parent->lossyScale() : glm::vec3(1.0f);
        SetLocalScale({ps.x != 0 ? ws.x / ps.x : ws.x, ps.y != 0 ? ws.y / ps.y : ws.y,
                       ps.z != 0 ? ws.z / ps.z : ws.z});
    }
}

// Recomputes translation * rotation * scale only when dirty, first bringing the parent chain up to
// date. The reference is to the cache, so its contents change with later recomputation; copy it to
// keep a snapshot.
const glm::mat4& GameObject::localToWorld() const {
    if (m_worldDirty) {
        const glm::mat4 m = glm::translate(glm::mat4(1.0f), m_localPos) *
                            glm::mat4_cast(m_localRot) * glm::scale(glm::mat4(1.0f), m_localScale);
        m_world = m_parent ? m_parent->localToWorld() * m : m;
        m_worldDirty = false;
    }
    return m_world;
}

glm::mat4 GameObject::worldToLocal() const {
    return glm::inverse(localToWorld());
}

// Needs only the parent's matrix, since an object's own rotation and scale do not move its origin.
glm::vec3 GameObject::position() const {
    return m_parent ? glm::vec3(m_parent->localToWorld() * glm::vec4(m_localPos, 1.0f))
                    : m_localPos;
}

glm::quat GameObject::rotation() const {
    return m_parent ? m_parent->rotation() * m_localRot : m_localRot;
}

// Multiplies scales per axis and ignores rotation, so it is only approximate when a rotated object
// sits under a non-uniformly scaled parent.
glm::vec3 GameObject::lossyScale() const {
    return m_parent ? m_parent->lossyScale() * m_localScale : m_localScale;
}

void GameObject::SetPosition(const glm::vec3& wp) {
    SetLocalPosition(m_parent ? glm::vec3(m_parent->worldToLocal() * glm::vec4(wp, 1.0f)) : wp);
}

// World rotation is parent * local, so the inverse of the parent's goes on the left.
void GameObject::SetRotation(const glm::quat& wr) {
    SetLocalRotation(m_parent ? glm::inverse(m_parent->rotation()) * wr : wr);
}

glm::vec3 GameObject::TransformPoint(const glm::vec3& p) const {
    return glm::vec3(localToWorld() * glm::vec4(p, 1.0f));
}

glm::vec3 GameObject::InverseTransformPoint(const glm::vec3& p) const {
    return glm::vec3(worldToLocal() * glm::vec4(p, 1.0f));
}

// Applies rotation only, so position and scale do not affect the result and the length of d is
// kept.
glm::vec3 GameObject::TransformDirection(const glm::vec3& d) const {
    return rotation() * d;
}
glm::vec3 GameObject::forward() const {
    return rotation() * glm::vec3(0, 0, 1);
}
glm::vec3 GameObject::right() const {
    return rotation() * glm::vec3(1, 0, 0);
}
glm::vec3 GameObject::up() const {
    return rotation() * glm::vec3(0, 1, 0);
}

void GameObject::LookAt(const glm::vec3& target, const glm::vec3& worldUp) {
    glm::vec3 dir = target - position();
    // A target within about 1e-6 units gives no direction, so the rotation stays as it is.
    if (glm::dot(dir, dir) < 1e-12f) return;
    dir = glm::normalize(dir);
    glm::vec3 up = worldUp;
    // An up vector within about 0.8 degrees of the view line would make the cross product below
    // vanish; looking straight up or down with the default up therefore uses +z.
    if (std::abs(glm::dot(dir, glm::normalize(up))) > 0.9999f) up = {0, 0, 1};
    // Left-handed basis: right = up x forward.
    const glm::vec3 r = glm::normalize(glm::cross(up, dir));
    const glm::vec3 u = glm::cross(dir, r);
    // The columns are the images of x, y and z: for dir = +z and up = +y they form the identity.
    glm::mat3 m(r, u, dir);
    SetRotation(glm::quat_cast(m));
}

// Owner, handle and list entries are all set before Awake, so the hook can already use
// gameObject() and find its siblings. Both component lists grow together because RemoveComponentAt
// uses one index for both.
void GameObject::Attach(std::type_index type, std::unique_ptr<Component> c, std::string typeName,
                        bool awake) {
    c->m_owner = this;
    Component* raw = c.get();
    // A component added to a destroyed object is never reachable through a handle.
    if (!m_destroyed) raw->m_ref = m_scene->m_handles->Acquire(raw);
    // Stays empty for an unregistered type, which CloneTree then leaves out.
    if (typeName.empty()) typeName = ComponentRegistry::NameOf(type);
    m_components.push_back({type, std::move(c), std::move(typeName)});
    m_componentView.push_back(raw);
    if (awake) {
        raw->m_awoken = true;
        Guard::Run("Awake", [raw] { raw->Awake(); });
    }
}

void GameObject::AwakeTree() {
    for (auto* c : m_childView)
        c->AwakeTree();
    // Index loop: an Awake may add components to this object.
    for (size_t i = 0; i < m_components.size(); ++i) {
        Component* c = m_components[i].component.get();
        if (c->m_awoken) continue;
        // Set before the call, so a nested AwakeTree does not run the same hook again.
        c->m_awoken = true;
        Guard::Run(m_components[i].typeName.empty() ? std::string_view("Awake")
                                                    : std::string_view(m_components[i].typeName),
                   [c] { c->Awake(); });
    }
}

Component* GameObject::AddComponentByName(const std::string& typeName) {
    return AddComponentByName(typeName, true);
}

// With awake false the hook waits for AwakeTree, which gives the caller time to apply settings
// first.
Component* GameObject::AddComponentByName(const std::string& typeName, bool awake) {
    auto c = ComponentRegistry::Create(typeName);
    if (!c) {
        Log::Error("unknown component type {} on {}", typeName, m_name);
        return nullptr;
    }
    Component* raw = c.get();
    Attach(ComponentRegistry::TypeOf(typeName), std::move(c), typeName, awake);
    return raw;
}

void GameObject::RemoveComponentAt(size_t i) {
    // Taken out of both lists before OnDestroy, so the hook no longer finds this component on the
    // object. The local pointer keeps it alive until the hook returns. Unlike in
    // DestroyComponents, its handle is released before the hook runs.
    auto c = std::move(m_components[i].component);
    m_components.erase(m_components.begin() + static_cast<long>(i));
    m_componentView.erase(m_componentView.begin() + static_cast<long>(i));
    if (!m_destroyed) m_scene->m_handles->Release(c->m_ref.index);
    Guard::Run("OnDestroy", [&c] { c->OnDestroy(); });
}

GameObject* GameObject::CloneUnder(GameObject* parent) const {
    // Like a template: the whole copy exists with its settings before any creation hook runs.
    GameObject* copy = CloneTree(parent);
    copy->AwakeTree();
    return copy;
}

GameObject* GameObject::CloneTree(GameObject* parent) const {
    GameObject* copy = m_scene->CreateObject(m_name, parent);
    // Written directly, without InvalidateWorld, because a new object starts out dirty.
    copy->m_active = m_active;
    copy->m_layer = m_layer;
    copy->m_localPos = m_localPos;
    copy->m_localRot = m_localRot;
    copy->m_localScale = m_localScale;
    for (auto& e : m_components) {
        if (e.typeName.empty()) {
            Log::Warning("clone of {}: a component without a registered type is left out", m_name);
            continue;
        }
        if (Component* c = copy->AddComponentByName(e.typeName, false)) {
            e.component->CopyTo(*c);
            // The enabled flag is carried over here, so a CopyTo override need not handle it.
            c->SetEnabled(e.component->enabled());
        }
    }
    // Children are copied in view order, so siblings keep their order; their hooks also wait for
    // the single AwakeTree call in CloneUnder.
    for (auto* ch : m_childView)
        ch->CloneTree(copy);
    return copy;
}

}  // namespace eng
