/*
 * Supplies the guide window seam for runs without a window: MakeNull creates it, and its calls
 * just report themselves as skipped.
 */
#include "missions/NullGuideWindowSeam.h"

std::unique_ptr<IGuideWindowSeam> IGuideWindowSeam::MakeNull() {
    return std::make_unique<NullGuideWindowSeam>();
}

void NullGuideWindowSeam::NextHint() {
    m_log.Skipped("NextHint");
}

void NullGuideWindowSeam::FocusTarget(bool, glm::vec3, float, bool, glm::vec3, float) {
    m_log.Skipped("FocusTarget");
}

void NullGuideWindowSeam::CloseGuideWindow() {
    m_log.Skipped("CloseGuideWindow");
}
