/*
 * Plays sound through SDL's audio drivers without needing real hardware: once on the dummy driver,
 * where the device's own thread pulls the mixer, and once with a driver name that does not exist.
 * The driver is chosen through an environment variable, which must be set before the audio opens.
 * Log lines are collected with a level prefix so the tests can check what was reported.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/platform/SdlAudioDevice.h"

using namespace eng;

namespace {

std::string Coin() {
    return (std::filesystem::path(BS_TEST_DATA_DIR).parent_path().parent_path() / "assets" /
            "Sound" / "coin.wav")
        .string();
}

class SdlAudioDeviceTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Engine::Reset();
        m_log = Log::AddListener([this](LogLevel l, std::string_view t) {
            // Every level other than Info gets the "warn: " prefix.
            log.emplace_back(std::string(l == LogLevel::Info ? "info: " : "warn: ") +
                             std::string(t));
        });
    }
    void TearDown() override {
        Log::RemoveListener(m_log);
        Engine::Reset();
        // The variable belongs to the whole process, so the missing driver's name must not leak
        // into later tests.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
    }
    Audio& A() { return Engine::Get().System<Audio>(); }
    bool Logged(const std::string& part) const {
        for (auto& l : log)
            if (l.find(part) != std::string::npos) return true;
        return false;
    }
    std::vector<std::string> log;

  private:
    int m_log = 0;
};

}  // namespace

TEST_F(SdlAudioDeviceTest, TheDummyDriverPlaysAndPullsTheMixer) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    A().SetDevice(std::make_unique<SdlAudioDevice>());
    ASSERT_TRUE(A().Open());
    EXPECT_TRUE(Logged("info: audio: " + std::to_string(A().sampleRate()) + " Hz on dummy"));
    auto coin = A().LoadClip(Coin());
    ASSERT_NE(coin, nullptr);
    A().PlaySound(coin);
    // The device thread mixes on its own; the quarter-second sound ends.
    for (int i = 0; i < 200 && A().playingSounds() > 0; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_EQ(A().playingSounds(), 0);
    A().Close();  // returns once the thread has let go
}

TEST_F(SdlAudioDeviceTest, AMissingDriverStaysSilentAndSaysSoOnce) {
    setenv("SDL_AUDIODRIVER", "no_such_driver", 1);
    A().SetDevice(std::make_unique<SdlAudioDevice>());
    EXPECT_FALSE(A().Open());
    EXPECT_FALSE(A().Open());
    int silent = 0;
    // Adds 1 for a line that starts with "warn: " and mentions staying silent. Open failed twice,
    // yet only one such line may appear.
    for (auto& l : log)
        silent += l.rfind("warn: ", 0) == 0 && l.find("staying silent") != std::string::npos;
    EXPECT_EQ(silent, 1);
    // Clips still load without a device, so game code need not treat silence as a special case.
    EXPECT_NE(A().LoadClip(Coin()), nullptr);
}
