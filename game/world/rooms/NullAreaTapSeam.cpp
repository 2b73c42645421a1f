/*
 * Builds the null tap reaction, which only reports the call as skipped.
 */
#include "world/rooms/NullAreaTapSeam.h"

std::unique_ptr<IAreaTapSeam> IAreaTapSeam::MakeNull() {
    return std::make_unique<NullAreaTapSeam>();
}

void NullAreaTapSeam::ClickObj(eng::GameObject*, BaseAreaInfo*, bool, bool) {
    m_log.Skipped("CameraViewMgr.ClickObj");
}
