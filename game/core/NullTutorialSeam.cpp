/*
 * Supplies the tutorial seam's fallback, which reports no base tutorial and starts no battle.
 */
#include "core/NullTutorialSeam.h"

std::unique_ptr<ITutorialSeam> ITutorialSeam::MakeNull() {
    return std::make_unique<NullTutorialSeam>();
}

bool NullTutorialSeam::InBaseTutorial() {
    m_log.Skipped("InBaseTutorial");
    return false;
}

void NullTutorialSeam::StartBattle() {
    m_log.Skipped("StartBattle");
}
