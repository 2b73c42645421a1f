/*
 * Answers each research lookup with null after logging it, so callers must handle null.
 */
#include "economy/NullResearchSeam.h"

std::unique_ptr<IResearchSeam> IResearchSeam::MakeNull() {
    return std::make_unique<NullResearchSeam>();
}

const AreaResearch* NullResearchSeam::ResearchGroup(AreaType, int) {
    m_log.Skipped("ResearchGroup");
    return nullptr;
}
