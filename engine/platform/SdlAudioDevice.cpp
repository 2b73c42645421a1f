/*
 * Opens SDL's default output and hands each buffer request to the Pull function given to Open.
 * Open and Close run on the caller's thread, Callback on SDL's, and closing the device is what
 * separates them.
 */
#include "engine/platform/SdlAudioDevice.h"

#include <SDL.h>

namespace eng {

SdlAudioDevice::~SdlAudioDevice() {
    Close();
}

// Returns the rate the device really runs at, which may differ from wantRate, or 0 with the reason
// in error. Closing first lets it be called again with another pull.
int SdlAudioDevice::Open(int wantRate, Pull pull, std::string& error) {
    Close();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = std::string("no sound system (") + SDL_GetError() + ")";
        return 0;
    }
    m_subsystem = true;
    // Set before the device starts, since the first callback already uses it.
    m_pull = std::move(pull);
    SDL_AudioSpec want;
    SDL_zero(want);
    want.freq = wantRate;
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = 1024;
    want.callback = &SdlAudioDevice::Callback;
    want.userdata = this;
    SDL_AudioSpec have;
    m_device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
    if (!m_device) {
        // Read before Close, whose SDL calls could replace the error text.
        error = std::string("no output device (") + SDL_GetError() + ")";
        Close();
        return 0;
    }
    SDL_PauseAudioDevice(m_device, 0);
    return have.freq;
}

void SdlAudioDevice::Close() {
    if (m_device) SDL_CloseAudioDevice(m_device);  // waits for the device thread
    m_device = 0;
    if (m_subsystem) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    m_subsystem = false;
}

void SdlAudioDevice::SetPaused(bool paused) {
    if (m_device) SDL_PauseAudioDevice(m_device, paused ? 1 : 0);
}

std::string SdlAudioDevice::Name() const {
    // SDL returns null while no audio driver is initialised, and a std::string must not be built
    // from null.
    const char* name = SDL_GetCurrentAudioDriver();
    return name ? name : "an unnamed driver";
}

void SdlAudioDevice::Callback(void* self, uint8_t* stream, int len) {
    auto* d = static_cast<SdlAudioDevice*>(self);
    d->m_pull(reinterpret_cast<float*>(stream), len / static_cast<int>(2 * sizeof(float)));
}

}  // namespace eng
