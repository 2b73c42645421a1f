#pragma once
// A view or proxy kept across frames: reads null once its component or object is gone, or once
// it has been rebound (pooled and handed out again), so a late call cannot reach the next user.
#include <cstdint>

#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/scene/ObjectHandle.h"
#include "world/journey/Spot.h"

// A handle to obj, empty for null.
inline eng::ObjectHandle HandleOf(const eng::GameObject* obj) {
    return obj ? obj->handle() : eng::ObjectHandle();
}

// Where obj stands now, none for null.
inline Spot SpotOf(const eng::GameObject* obj) {
    return obj ? Spot::At(obj->position(), obj->rotation()) : Spot{};
}

template <typename T>
class ViewRef {
  public:
    ViewRef() = default;
    explicit ViewRef(T* v) : m_view(v), m_gen(v ? v->generation() : 0) {}

    T* Get() const {
        T* v = static_cast<T*>(m_view.Get());
        return v && v->generation() == m_gen ? v : nullptr;
    }
    T* operator->() const { return Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    void Reset() { *this = ViewRef(); }
    bool Is(const T* v) const { return v && Get() == v; }

  private:
    // Held as a component handle so that a view can refer to a class declared after it.
    eng::Handle<eng::Component> m_view;
    uint32_t m_gen = 0;
};
