/*
 * Passes a look request to the plugged-in camera function, or logs it when none is set.
 */
#include "ui/CameraSeam.h"

#include "engine/base/Guard.h"
#include "engine/base/Log.h"

void CameraSeam::LookToBuild(glm::vec3 p) {
    if (!lookToBuild) {
        eng::Log::Info("LookToBuild ({:.1f}, {:.1f}, {:.1f}): no world camera yet", p.x, p.y, p.z);
        return;
    }
    lookToBuild(p);
}
