#pragma once
// A reference to a couple that other views keep across frames: it reads null once the couple
// has been recycled or has started a new visit, so a late event cannot touch the next one.
#include <cstdint>
#include <memory>

class Couple;

class CoupleRef {
  public:
    CoupleRef() = default;
    CoupleRef(Couple* group, std::weak_ptr<char> alive, uint32_t generation)
        : m_group(group), m_alive(std::move(alive)), m_generation(generation) {}

    Couple* Get() const;
    explicit operator bool() const { return Get() != nullptr; }
    Couple* operator->() const { return Get(); }
    void Reset() { *this = CoupleRef(); }
    uint32_t generation() const { return m_generation; }

  private:
    Couple* m_group = nullptr;
    std::weak_ptr<char> m_alive;
    uint32_t m_generation = 0;
};
