/*
 * Supplies a mission target seam that shows nothing and reports each ShowArea as skipped.
 */
#include "missions/NullMissionTargetSeam.h"

std::unique_ptr<IMissionTargetSeam> IMissionTargetSeam::MakeNull() {
    return std::make_unique<NullMissionTargetSeam>();
}

void NullMissionTargetSeam::ShowArea(AreaType, int, bool) {
    m_log.Skipped("ShowArea");
}
