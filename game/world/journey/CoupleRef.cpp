#include "world/journey/CoupleRef.h"

#include "world/journey/Couple.h"

Couple* CoupleRef::Get() const {
    if (!m_group || m_alive.expired()) return nullptr;
    return m_group->generation() == m_generation ? m_group : nullptr;
}
