#pragma once
// The arithmetic of a wall-clock countdown (an area's build or rank-up, a research, a boost):
// started at a stamp in seconds, lasting a length in seconds. The owners keep the stamps and
// their keys. The wall clock is the player's to change, so one rule holds for all of them: a
// start in the future counts as now (see Restamp), what is left never exceeds the length, and
// the sums saturate instead of overflowing on stored extremes.
#include <algorithm>
#include <cstdint>
#include <limits>

class Countdown {
  public:
    // a + b without overflow (stored stamps and table lengths can be anything).
    static int64_t Add(int64_t a, int64_t b) {
        int64_t r = 0;
        if (!__builtin_add_overflow(a, b, &r)) return r;
        return b > 0 ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
    }
    static int64_t Sub(int64_t a, int64_t b) {
        int64_t r = 0;
        if (!__builtin_sub_overflow(a, b, &r)) return r;
        return b < 0 ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
    }
    // The start a countdown may keep at now: a start in the future (the clock was moved back)
    // becomes now, so the countdown neither finishes early nor waits for the clock to return.
    static int64_t Restamp(int64_t start, int64_t now) { return std::min(start, now); }
    // Seconds still to run at now, 0..length.
    static int64_t Remaining(int64_t start, int64_t length, int64_t now) {
        const int64_t len = std::max<int64_t>(0, length);
        return std::clamp<int64_t>(Sub(Add(start, len), now), 0, len);
    }
    // Share of the length elapsed at now, 0..1; a countdown of no length is done.
    static float Progress(int64_t start, int64_t length, int64_t now) {
        if (length <= 0) return 1.0f;
        const double left =
            static_cast<double>(Remaining(start, length, now)) / static_cast<double>(length);
        return static_cast<float>(std::clamp(1.0 - left, 0.0, 1.0));
    }
    // Diamonds to finish at once: perMinute for every started minute left, at least 1. A
    // countdown with nothing left is finished by its owner instead of priced.
    static double SkipPrice(int64_t start, int64_t length, int64_t now, int perMinute) {
        const int64_t startedMinutes = Remaining(start, length, now) / 60 + 1;
        return std::max(1.0, static_cast<double>(perMinute) * static_cast<double>(startedMinutes));
    }
};
