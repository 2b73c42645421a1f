#pragma once
// Where mixed sound goes: the platform's output device. The mixer knows only this, so it runs
// (silently) where no device exists; Audio::SetDevice installs one.
#include <functional>
#include <string>

namespace eng {

class AudioDevice {
  public:
    // Fills frames of interleaved stereo floats; called from the device's own thread.
    using Pull = std::function<void(float* out, int frames)>;

    virtual ~AudioDevice() = default;
    // Starts pulling at about wantRate; the rate it runs at, or 0 with the reason in error.
    virtual int Open(int wantRate, Pull pull, std::string& error) = 0;
    // Stops pulling; returns once the device thread has let go of the mixer.
    virtual void Close() = 0;
    virtual void SetPaused(bool paused) = 0;
    virtual std::string Name() const = 0;
};

}  // namespace eng
