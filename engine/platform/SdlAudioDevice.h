/*
 * Declares an output that owns at most one open device and its hold on SDL's audio subsystem; the
 * destructor releases both.
 */
#pragma once
// SDL's audio output: stereo floats, pulled by SDL's device thread.
#include <cstdint>

#include "engine/audio/AudioDevice.h"

namespace eng {

class SdlAudioDevice : public AudioDevice {
  public:
    SdlAudioDevice() = default;
    ~SdlAudioDevice() override;
    // Not copyable: SDL keeps this object's address as the callback's user data.
    SdlAudioDevice(const SdlAudioDevice&) = delete;
    SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;

    int Open(int wantRate, Pull pull, std::string& error) override;
    void Close() override;
    void SetPaused(bool paused) override;
    std::string Name() const override;

  private:
    static void Callback(void* self, uint8_t* stream, int len);

    // Called on the device thread, so it may be replaced only while the device is closed.
    Pull m_pull;
    uint32_t m_device = 0;
    bool m_subsystem = false;
};

}  // namespace eng
