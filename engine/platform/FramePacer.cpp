#include "engine/platform/FramePacer.h"

#include <algorithm>
#include <thread>

namespace eng {

double FramePacer::Fps(double now, double fullFps) const {
    if (fullFps <= 0) return 0;
    if (m_background && m_settings.backgroundFps > 0)
        return std::min(fullFps, m_settings.backgroundFps);
    const double quiet = now - m_lastActivity;
    if (quiet >= m_settings.idleAfter && m_settings.idleFps > 0)
        return std::min(fullFps, m_settings.idleFps);
    if (quiet >= m_settings.calmAfter && m_settings.calmFps > 0)
        return std::min(fullFps, m_settings.calmFps);
    return fullFps;
}

FramePacer::Clock::time_point FramePacer::NextDeadline(Clock::time_point frameStart, double fps) {
    if (fps <= 0) {
        m_haveDeadline = false;
        return frameStart;
    }
    const auto interval =
        std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / fps));
    const Clock::time_point base = m_haveDeadline ? m_deadline : frameStart;
    m_deadline = base + interval;
    // Late by more than a frame (a stall, a slow frame): count from now instead of catching
    // up with a burst of unpaced frames.
    if (m_deadline + interval < Clock::now()) m_deadline = Clock::now();
    m_haveDeadline = true;
    return m_deadline;
}

void FramePacer::WaitUntil(Clock::time_point deadline) {
    if (deadline > Clock::now()) std::this_thread::sleep_until(deadline);
}

}  // namespace eng
