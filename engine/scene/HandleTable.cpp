/*
 * Hands out slots by index and reuses released ones through a free list, the last released first.
 */
#include "engine/scene/HandleTable.h"

namespace eng {

HandleTable::Ref HandleTable::Acquire(void* ptr) {
    uint32_t index;
    if (!m_free.empty()) {
        index = m_free.back();
        m_free.pop_back();
    } else {
        index = static_cast<uint32_t>(m_slots.size());
        m_slots.emplace_back();
    }
    m_slots[index].ptr = ptr;
    return {index, m_slots[index].generation};
}

void HandleTable::Release(uint32_t index) {
    // An empty slot is already on the free list; pushing it again would give one index to two
    // owners.
    if (index >= m_slots.size() || !m_slots[index].ptr) return;
    Slot& s = m_slots[index];
    s.ptr = nullptr;
    // On wrap-around 0 is skipped, since a default Ref carries it.
    if (++s.generation == 0) s.generation = 1;
    m_free.push_back(index);
}

void HandleTable::ReleaseAll() {
    for (uint32_t i = 0; i < m_slots.size(); ++i)
        Release(i);
}

}  // namespace eng
