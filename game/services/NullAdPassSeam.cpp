#include "services/NullAdPassSeam.h"

std::unique_ptr<IAdPassSeam> IAdPassSeam::MakeNull() {
    return std::make_unique<NullAdPassSeam>();
}

bool NullAdPassSeam::IsRemoveAllAD() {
    m_log.Skipped("IsRemoveAllAD");
    return false;
}

bool NullAdPassSeam::IsMaxRewardPlusCount(AdType) {
    m_log.Skipped("IsMaxRewardPlusCount");
    return false;
}

void NullAdPassSeam::AddRewardPlusCount(AdType, int) {
    m_log.Skipped("AddRewardPlusCount");
}

void NullAdPassSeam::RemoveADLimit(int) {
    m_log.Skipped("RemoveADLimit");
}

void NullAdPassSeam::RemoveADPlus() {
    m_log.Skipped("RemoveADPlus");
}
