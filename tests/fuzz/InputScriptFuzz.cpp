// Fuzz target: any text as an input script (--script), parsed and played to its end against
// an empty scene: bad lines are skipped, targets that are not there are reported.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/base/Log.h"
#include "engine/input/InputScript.h"
#include "engine/input/InputSystem.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = [] {
        eng::Log::Init("", false);
        return true;
    }();
    (void)quiet;
    eng::InputScript script;
    if (!script.Parse(std::string_view(reinterpret_cast<const char*>(data), size), "fuzz"))
        return 0;
    eng::InputSystem input;
    input.SetScreenSize({1280.0f, 720.0f});
    // Small steps first (drags in flight, waits pending), then far past every time and wait.
    for (int i = 0; i < 12 && !script.Finished() && !script.QuitRequested(); ++i)
        script.Advance(i < 6 ? 0.25 : 1e7, input);
    (void)script.TakeShotRequest();
    return 0;
}
