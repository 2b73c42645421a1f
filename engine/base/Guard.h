#pragma once
// Every callback the engine runs for the game (button presses, tween completions, clip events,
// bus handlers, routines, per-frame steps) goes through Guard::Run, so a throwing callback is
// logged with where it came from and the frame goes on.
#include <exception>
#include <string_view>
#include <utility>

namespace eng {

class Guard {
  public:
    // Calls fn; an exception is logged as "exception in <origin>: <what>" and swallowed.
    // Returns false when fn threw.
    template <typename F>
    static bool Run(std::string_view origin, F&& fn) noexcept {
        try {
            std::forward<F>(fn)();
            return true;
        } catch (const std::exception& e) {
            Report(origin, e.what());
        } catch (...) {
            Report(origin, "unknown exception");
        }
        return false;
    }

    static void Report(std::string_view origin, std::string_view what) noexcept;
};

}  // namespace eng
