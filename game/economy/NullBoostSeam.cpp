#include "economy/NullBoostSeam.h"

std::unique_ptr<IBoostSeam> IBoostSeam::MakeNull() {
    return std::make_unique<NullBoostSeam>();
}

float NullBoostSeam::TotalMul() {
    m_log.Skipped("TotalMul");
    return 1.0f;
}

bool NullBoostSeam::DoubleIncome() {
    m_log.Skipped("DoubleIncome");
    return false;
}
