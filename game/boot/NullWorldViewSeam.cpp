/*
 * Provides a world view that moves no camera and only logs each call as skipped.
 */
#include "boot/NullWorldViewSeam.h"

std::unique_ptr<IWorldViewSeam> IWorldViewSeam::MakeNull() {
    return std::make_unique<NullWorldViewSeam>();
}

void NullWorldViewSeam::CameraViewInit() {
    m_log.Skipped("CameraViewMgr.Init");
}

void NullWorldViewSeam::CameraViewUpdate(float) {
    m_log.Skipped("CameraViewMgr.Update");
}
