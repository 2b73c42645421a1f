#include "services/ServicesTicker.h"

#include "services/Orvane/AdManager.h"
#include "services/Services.h"

void ServicesTicker::Update(const eng::FrameTime& time) {
    const auto dt = static_cast<float>(time.unscaledDeltaTime);
    // Only what exists: a tick never creates a manager.
    if (Services::HasInstance()) Services::Instance().Update(dt);
    if (Orvane::AdManager::HasInstance()) Orvane::AdManager::Instance().Update(dt);
}
