#pragma once
// A reference to a scene object that may outlive it: reads null once the object is destroyed
// (from the Destroy call on, not only after the end-of-frame flush). Copy freely; it does not
// keep the object alive. obj->handle() makes one.
#include <cstdint>
#include <memory>

#include "engine/scene/HandleTable.h"

namespace eng {

class GameObject;

class ObjectHandle {
  public:
    ObjectHandle() = default;
    explicit ObjectHandle(const GameObject* obj);

    GameObject* Get() const {
        return m_table ? static_cast<GameObject*>(m_table->Get(m_ref)) : nullptr;
    }
    GameObject* operator->() const { return Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    void Reset() { *this = ObjectHandle(); }

    uint32_t Id() const { return m_ref.index; }
    uint32_t Generation() const { return m_ref.generation; }
    bool operator==(const ObjectHandle& o) const {
        return m_table == o.m_table && m_ref.index == o.m_ref.index &&
               m_ref.generation == o.m_ref.generation;
    }

  private:
    std::shared_ptr<HandleTable> m_table;
    HandleTable::Ref m_ref;
};

}  // namespace eng
