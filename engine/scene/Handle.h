#pragma once
// A reference to a component that may outlive it: reads null once the component is removed
// or its object destroyed. Handle<Sofa> h(sofa); if (Sofa* s = h.Get()) ...
#include <memory>
#include <type_traits>

#include "engine/scene/Scene.h"

namespace eng {

template <typename T>
class Handle {
    static_assert(std::is_base_of_v<Component, T>, "Handle<T> is for components");

  public:
    Handle() = default;
    explicit Handle(const T* c) {
        if (!c || !c->gameObject()) return;
        m_table = c->gameObject()->scene()->Handles();
        m_ref = c->m_ref;
    }

    T* Get() const {
        if (!m_table) return nullptr;
        return static_cast<T*>(static_cast<Component*>(m_table->Get(m_ref)));
    }
    T* operator->() const { return Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    void Reset() { *this = Handle(); }
    bool operator==(const Handle& o) const {
        return m_table == o.m_table && m_ref.index == o.m_ref.index &&
               m_ref.generation == o.m_ref.generation;
    }

  private:
    std::shared_ptr<HandleTable> m_table;
    HandleTable::Ref m_ref;
};

}  // namespace eng
