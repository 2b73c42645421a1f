#include "boot/NullWorldViewSeam.h"

std::unique_ptr<IWorldViewSeam> IWorldViewSeam::MakeNull() {
    return std::make_unique<NullWorldViewSeam>();
}

void NullWorldViewSeam::CameraViewInit() {
    m_log.Skipped("CameraViewMgr.Init");
}

void NullWorldViewSeam::FactoryViewInit() {
    m_log.Skipped("FactoryViewMgr.Init");
}

void NullWorldViewSeam::FactoryViewUpdate(float) {
    m_log.Skipped("FactoryViewMgr.Update");
}

void NullWorldViewSeam::CameraViewUpdate(float) {
    m_log.Skipped("CameraViewMgr.Update");
}
