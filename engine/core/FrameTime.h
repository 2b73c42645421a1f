#pragma once
#include <cstdint>

namespace eng {

// Frame timing as the host measured it for the current frame.
struct FrameTime {
    double deltaTime = 0.0;          // scaled seconds of this frame
    double unscaledDeltaTime = 0.0;  // real seconds of this frame
    double time = 0.0;               // scaled seconds since start
    double unscaledTime = 0.0;       // real seconds since start
    double timeScale = 1.0;
    uint64_t frameCount = 0;

    void Advance(double unscaledDt) {
        unscaledDeltaTime = unscaledDt;
        deltaTime = unscaledDt * timeScale;
        time += deltaTime;
        unscaledTime += unscaledDt;
        ++frameCount;
    }
};

}  // namespace eng
