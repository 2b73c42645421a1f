/*
 * Logs a skipped call the first time its text is seen and remembers it, so repeats on the same
 * object stay silent.
 */
#include "core/SeamSkipLog.h"

#include "engine/base/Log.h"

void SeamSkipLog::Skipped(std::string_view call) {
    if (m_logged.find(call) != m_logged.end()) return;
    m_logged.emplace(call);
    eng::Log::Info("{}: no implementation, {} skipped", m_seam, call);
}
