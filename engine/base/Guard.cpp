#include "engine/base/Guard.h"

#include "engine/base/Log.h"

namespace eng {

void Guard::Report(std::string_view origin, std::string_view what) noexcept {
    try {
        Log::Error("exception in {}: {}", origin, what);
    } catch (...) {
        // Logging itself failed (out of memory); nothing sensible is left to do.
    }
}

}  // namespace eng
