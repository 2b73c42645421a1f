#pragma once
// Slots for objects and components of one scene. A handle keeps a slot index and the slot's
// generation; releasing a slot bumps the generation, so every handle to it reads null after.
// Handles share ownership of the table, so a handle outliving its scene is still safe.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace eng {

class HandleTable {
  public:
    struct Ref {
        uint32_t index = 0;
        uint32_t generation = 0;  // 0 is never handed out: a default Ref reads null
    };

    Ref Acquire(void* ptr);
    void Release(uint32_t index);
    void* Get(Ref ref) const {
        if (ref.index >= m_slots.size()) return nullptr;
        const Slot& s = m_slots[ref.index];
        return s.generation == ref.generation ? s.ptr : nullptr;
    }
    // Every slot reads null (the scene is going away).
    void ReleaseAll();
    size_t LiveCount() const { return m_slots.size() - m_free.size(); }

  private:
    struct Slot {
        void* ptr = nullptr;
        uint32_t generation = 1;
    };
    std::vector<Slot> m_slots;
    std::vector<uint32_t> m_free;
};

}  // namespace eng
