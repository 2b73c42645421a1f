#pragma once
// A view or proxy kept across frames: reads null once its scene object is gone or once it
// has been rebound (pooled and handed out again), so a late call cannot reach the next user.
#include <cstdint>

#include "world/SceneRef.h"

template <typename T>
class ViewRef {
  public:
    ViewRef() = default;
    explicit ViewRef(T* v)
        : m_obj(v ? v->gameObject() : nullptr), m_view(v), m_gen(v ? v->generation() : 0) {}

    T* Get() const {
        if (!m_view || !m_obj) return nullptr;
        return m_view->generation() == m_gen ? m_view : nullptr;
    }
    T* operator->() const { return Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    void Reset() { *this = ViewRef(); }
    bool Is(const T* v) const { return v && Get() == v; }

  private:
    SceneRef m_obj;
    T* m_view = nullptr;
    uint32_t m_gen = 0;
};
