#include "world/TipJarPlace.h"

#include "world/ReceptionArea.h"

Spot TipJarPlace::StandSpot() const {
    return m_area.TipJarSpot();
}

Payment TipJarPlace::Done(const glm::vec3& at) {
    m_area.AddTips(at);
    return {};
}
