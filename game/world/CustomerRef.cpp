/*
 * Turns a kept reference back into its couple, or null once the lifetime token has expired or the
 * generation has moved on.
 */
#include "world/CustomerRef.h"

#include "world/CustomerView.h"

CustomerView* CustomerRef::Get() const {
    if (!m_group || m_alive.expired()) return nullptr;
    return m_group->generation() == m_generation ? m_group : nullptr;
}
