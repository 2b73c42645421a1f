#pragma once
// A small hidden window host for tests that need GL; tests skip when none can be opened.
#include <gtest/gtest.h>

#include <glm/vec4.hpp>

#include <memory>

#include "engine/base/SingletonRegistry.h"
#include "engine/core/Engine.h"
#include "engine/platform/WindowHost.h"

namespace eng::test {

constexpr int kWidth = 320;
constexpr int kHeight = 240;

inline WindowHostOptions OffscreenOptions() {
    WindowHostOptions o;
    o.window.width = kWidth;
    o.window.height = kHeight;
    o.window.hidden = true;
    o.window.vsync = false;
    o.window.msaaSamples = 0;  // exact colours up to the edges
    o.devConsole = false;
    return o;
}

class OffscreenHostTest : public ::testing::Test {
  protected:
    void SetUp() override {
        SingletonRegistry::DestroyAll();
        Engine::Reset();
        host = std::make_unique<WindowHost>();
        if (!host->Open(Options())) GTEST_SKIP() << "no OpenGL context here";
    }
    void TearDown() override {
        host.reset();
        Engine::Reset();
    }
    virtual WindowHostOptions Options() const { return OffscreenOptions(); }

    // Renders one frame and returns the colour at a screen point (origin bottom-left).
    void Frame() {
        host->RequestCapture();
        host->Step(1.0 / 60.0);
    }
    glm::vec4 PixelAt(float x, float y) const {
        const auto& px = host->LastCapture();
        const glm::ivec2 size = host->LastCaptureSize();
        const int col = static_cast<int>(x);
        const int row = size.y - 1 - static_cast<int>(y);
        if (px.empty() || col < 0 || row < 0 || col >= size.x || row >= size.y)
            return glm::vec4(-1.0f);
        const uint8_t* c = &px[(static_cast<size_t>(row) * static_cast<size_t>(size.x) +
                                static_cast<size_t>(col)) *
                               4];
        return {c[0] / 255.0f, c[1] / 255.0f, c[2] / 255.0f, c[3] / 255.0f};
    }

    std::unique_ptr<WindowHost> host;
};

}  // namespace eng::test
