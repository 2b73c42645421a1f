/*
 * Supplies the pause seam's fallback, which ignores the flag and only logs.
 */
#include "core/NullOfflineSeam.h"

std::unique_ptr<IOfflineSeam> IOfflineSeam::MakeNull() {
    return std::make_unique<NullOfflineSeam>();
}

void NullOfflineSeam::OnPause(bool) {
    m_log.Skipped("OnPause");
}
