/*
 * Draws poses at random and moves each to the used list; the fifth draw refills the waiting list
 * from it for a new round.
 */
#include "world/journey/PoseCycle.h"

#include "core/ToolMgr.h"

void PoseCycle::Reset() {
    waitUsePoseList = {1, 2, 3, 4, 5};
    UsedPoseList.clear();
}

int PoseCycle::Next() {
    if (waitUsePoseList.empty()) Reset();
    const int pose = ToolMgr::RandomAndRemove(waitUsePoseList, true, RandomStream::Looks);
    UsedPoseList.push_back(pose);
    if (waitUsePoseList.empty()) {
        waitUsePoseList = UsedPoseList;
        UsedPoseList.clear();
    }
    return pose;
}
