/*
 * Takes the dress-bought notice and does nothing but log the skip.
 */
#include "economy/NullDressTutorialSeam.h"

std::unique_ptr<IDressTutorialSeam> IDressTutorialSeam::MakeNull() {
    return std::make_unique<NullDressTutorialSeam>();
}

void NullDressTutorialSeam::DressBought() {
    m_log.Skipped("DressBought");
}
