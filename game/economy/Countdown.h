#pragma once
// The arithmetic of a wall-clock countdown (an area's build or rank-up, a research): started
// at a stamp in seconds, lasting a length in seconds. The owners keep the stamps and their keys.
#include <algorithm>
#include <cstdint>

class Countdown {
  public:
    // Share of the length elapsed at now, 0..1; a countdown of no length is done.
    static float Progress(int64_t start, int64_t length, int64_t now) {
        const double left =
            length != 0 ? static_cast<double>(start + length - now) / static_cast<double>(length)
                        : 0.0;
        return static_cast<float>(std::clamp(1.0 - left, 0.0, 1.0));
    }
    // Seconds still to run at now.
    static int64_t Remaining(int64_t start, int64_t length, int64_t now) {
        return std::max<int64_t>(0, start + length - now);
    }
    // Diamonds to finish at once: perMinute for every started minute left.
    static double SkipPrice(int64_t start, int64_t length, int64_t now, int perMinute) {
        const int64_t left = start + length - now;
        return static_cast<double>(perMinute) * static_cast<double>(left / 60 + 1);
    }
};
