/*
 * Decodes WAV and OGG files to stereo floats at the output rate and sums music and one-shot sounds
 * into the buffer that SDL's device thread asks for. LoadClip opens the device first, since the
 * rate it gets decides how Decode resamples, and then keeps the finished clip in m_cache.
 * PlayMusic and PlaySound only place a clip and a position into the state that Mix reads and
 * advances. m_mutex guards that state, so methods that call Open do so before locking: Open takes
 * the same mutex, which is not recursive.
 */
#include "engine/platform/Audio.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "engine/host/Log.h"

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wpedantic"
#define STB_VORBIS_HEADER_ONLY
#include <stb_vorbis.h>
#pragma GCC diagnostic pop

namespace eng {
namespace {

// Converts interleaved samples of any SDL format to the mixer's stereo floats.
bool Convert(SDL_AudioFormat fmt, int channels, int rate, const void* data, size_t bytes,
             int outRate, std::vector<float>& out) {
    SDL_AudioStream* s =
        SDL_NewAudioStream(fmt, static_cast<Uint8>(channels), rate, AUDIO_F32SYS, 2, outRate);
    if (!s) return false;
    // Bytes of one input frame over all channels: 16-bit stereo gives 16 / 8 * 2 = 4, so 4000
    // bytes hold 1000 frames.
    const size_t frameBytes = static_cast<size_t>(SDL_AUDIO_BITSIZE(fmt) / 8) * channels;
    const size_t inFrames = frameBytes ? bytes / frameBytes : 0;
    // Length of the result in frames, rounded: 11025 frames at 22050 Hz become 24000 at 48000 Hz,
    // which is 48000 floats.
    const size_t want = static_cast<size_t>(
        std::llround(static_cast<double>(inFrames) * outRate / static_cast<double>(rate)));
    // The resampler holds back the last few hundred input frames even on a flush: feed silence
    // after the sound and cut the output back to the sound's own length.
    const std::vector<Uint8> pad(frameBytes * 4096, fmt == AUDIO_U8 ? 0x80 : 0);
    // The chain stops at the first failure; the stream is still freed below, and the callers drop
    // the clip along with any partial output.
    bool ok = SDL_AudioStreamPut(s, data, static_cast<int>(bytes)) == 0 &&
              SDL_AudioStreamPut(s, pad.data(), static_cast<int>(pad.size())) == 0 &&
              SDL_AudioStreamFlush(s) == 0;
    std::vector<float> chunk(8192);
    while (ok) {
        // SDL counts in bytes, the vector in floats of 4 bytes. 0 means the stream is drained, a
        // negative value is an error.
        const int got = SDL_AudioStreamGet(s, chunk.data(), static_cast<int>(chunk.size() * 4));
        if (got < 0) ok = false;
        if (got <= 0) break;
        out.insert(out.end(), chunk.begin(), chunk.begin() + got / 4);
    }
    SDL_FreeAudioStream(s);
    // The mask drops an odd last float so that left and right stay paired. The minimum cuts off
    // the padding and keeps out from growing. This counts from the start of out, so out has to be
    // empty on entry.
    out.resize(std::min(out.size() & ~static_cast<size_t>(1), want * 2), 0.0f);
    return ok;
}

}  // namespace

Audio::~Audio() {
    Close();
}

// m_tried makes the first attempt the only one: after a failure, or after Close, further calls
// return false without asking SDL again.
bool Audio::Open() {
    if (m_device) return true;
    if (m_tried) return false;
    m_tried = true;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Warning("audio: no sound system ({}); staying silent", SDL_GetError());
        return false;
    }
    m_subsystem = true;
    SDL_AudioSpec want;
    SDL_zero(want);
    want.freq = 48000;
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = 1024;
    want.callback = &Audio::Callback;
    want.userdata = this;
    SDL_AudioSpec have;
    // Only the rate may differ from the request. SDL converts format and channel count itself, so
    // Callback can rely on stereo floats.
    m_device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
    if (!m_device) {
        Log::Warning("audio: no output device ({}); staying silent", SDL_GetError());
        // Gives back the subsystem taken above and clears the flag, so that Close does not release
        // it a second time.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        m_subsystem = false;
        return false;
    }
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (have.freq != m_rate) m_cache.clear();  // decoded for another rate
        m_rate = have.freq;
    }
    Log::Info("audio: {} Hz on {}", m_rate, SDL_GetCurrentAudioDriver());
    // SDL opens devices paused; from here on the device thread calls Callback.
    SDL_PauseAudioDevice(m_device, 0);
    return true;
}

// The device goes before the subsystem, and once it is closed no callback can touch this object
// any more. Must not be called with m_mutex held: the device thread could be waiting for it in Mix
// while this waits for the thread.
void Audio::Close() {
    if (m_device) SDL_CloseAudioDevice(m_device);  // waits for the device thread
    m_device = 0;
    if (m_subsystem) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    m_subsystem = false;
}

void Audio::SetPaused(bool paused) {
    if (m_device) SDL_PauseAudioDevice(m_device, paused ? 1 : 0);
}

// SDL passes the length in bytes and a stereo float frame takes 8, so 8192 bytes ask Mix for 1024
// frames.
void Audio::Callback(void* self, uint8_t* stream, int len) {
    static_cast<Audio*>(self)->Mix(reinterpret_cast<float*>(stream),
                                   len / static_cast<int>(2 * sizeof(float)));
}

// Chooses the decoder by the lower-cased extension, so "A.WAV" works too. The clip records m_rate,
// the same rate Convert resamples to, which keeps AudioClip::length() right: 96000 floats are
// 48000 frames, one second at 48000 Hz. Each path frees the decoder's buffer before it returns.
std::shared_ptr<AudioClip> Audio::Decode(const std::string& path) {
    std::string ext = std::filesystem::path(path).extension().string();
    std::transform(ext.begin(), ext.end(), ext.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    auto clip = std::make_shared<AudioClip>();
    clip->path = path;
    clip->sampleRate = m_rate;
    if (ext == ".wav") {
        SDL_AudioSpec spec;
        Uint8* buf = nullptr;
        Uint32 len = 0;
        if (!SDL_LoadWAV(path.c_str(), &spec, &buf, &len)) {
            Log::Error("audio: {} is not a readable WAV file ({})", path, SDL_GetError());
            return nullptr;
        }
        const bool ok =
            Convert(spec.format, spec.channels, spec.freq, buf, len, m_rate, clip->samples);
        SDL_FreeWAV(buf);
        if (!ok) {
            Log::Error("audio: {} could not be converted ({})", path, SDL_GetError());
            return nullptr;
        }
    } else if (ext == ".ogg") {
        int channels = 0, rate = 0;
        short* pcm = nullptr;
        const int frames = stb_vorbis_decode_filename(path.c_str(), &channels, &rate, &pcm);
        if (frames <= 0 || !pcm || channels < 1) {
            std::free(pcm);
            Log::Error("audio: {} is not a readable OGG Vorbis file", path);
            return nullptr;
        }
        const bool ok =
            Convert(AUDIO_S16SYS, channels, rate, pcm,
                    static_cast<size_t>(frames) * channels * sizeof(short), m_rate, clip->samples);
        std::free(pcm);
        if (!ok) {
            Log::Error("audio: {} could not be converted ({})", path, SDL_GetError());
            return nullptr;
        }
    } else {
        Log::Error("audio: {} is neither .wav nor .ogg", path);
        return nullptr;
    }
    return clip;
}

// Without a device the clip is still decoded, at the rate m_rate already holds. The cache key is
// the resolved file name, so "a" and "a.wav" share one entry if the former resolves to the latter.
// Failures are not cached, and the next call tries the file again.
std::shared_ptr<const AudioClip> Audio::LoadClip(const std::string& path) {
    Open();  // decode at the device's rate
    std::string file = path;
    if (std::filesystem::path(path).extension().empty()) {
        file.clear();
        for (const char* ext : {".wav", ".ogg"})
            if (std::filesystem::exists(path + ext)) {
                file = path + ext;
                break;
            }
        if (file.empty()) {
            Log::Error("audio: no {}.wav or {}.ogg", path, path);
            return nullptr;
        }
    }
    if (auto it = m_cache.find(file); it != m_cache.end()) return it->second;
    if (!std::filesystem::exists(file)) {
        Log::Error("audio: {} not found", file);
        return nullptr;
    }
    std::shared_ptr<const AudioClip> clip = Decode(file);
    if (clip) m_cache[file] = clip;
    return clip;
}

// The clip is stored even when Open fails, so MusicLength and musicPlaying answer the same without
// a device. Passing the clip that is already playing starts it over.
void Audio::PlayMusic(std::shared_ptr<const AudioClip> clip) {
    if (!clip) return;
    Open();
    std::lock_guard<std::mutex> lock(m_mutex);
    m_music = {std::move(clip), 0, 1.0f};
    m_musicOn = true;
}

// Keeps the clip, so MusicLength still reports it while musicPlaying turns false.
void Audio::StopMusic() {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_musicOn = false;
    m_music.pos = 0;
}

double Audio::MusicLength() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_music.clip ? m_music.clip->length() : 0.0;
}

bool Audio::musicPlaying() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_musicOn && m_music.clip;
}

void Audio::PlaySound(std::shared_ptr<const AudioClip> clip, float volume) {
    if (!clip || clip->frames() == 0 || !Open()) return;  // silent without a device
    std::lock_guard<std::mutex> lock(m_mutex);
    // Voices are appended in the order they start, so the front one is the oldest.
    if (m_sounds.size() >= kMaxSounds) m_sounds.erase(m_sounds.begin());
    m_sounds.push_back({std::move(clip), 0, std::clamp(volume, 0.0f, 1.0f)});
}

int Audio::playingSounds() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return static_cast<int>(m_sounds.size());
}

void Audio::SetMusicVolume(float v) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_musicVolume = std::clamp(v, 0.0f, 1.0f);
}

float Audio::musicVolume() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_musicVolume;
}

void Audio::SetSoundVolume(float v) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_soundVolume = std::clamp(v, 0.0f, 1.0f);
}

float Audio::soundVolume() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_soundVolume;
}

// Runs on the device thread through Callback, or on the caller's thread when mixed by hand. The
// output is cleared first because everything after it adds to it.
void Audio::Mix(float* out, int frames) {
    if (frames <= 0) return;
    const size_t n = static_cast<size_t>(frames) * 2;
    std::fill(out, out + n, 0.0f);
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_musicOn && m_music.clip && m_music.clip->frames() > 0) {
        const auto& s = m_music.clip->samples;
        const float v = m_musicVolume;
        for (size_t i = 0; i < n; i += 2) {
            // Checked per frame, so a loop can fall in the middle of a buffer without a gap, even
            // with a clip shorter than the buffer.
            if (m_music.pos * 2 >= s.size()) m_music.pos = 0;  // loop
            out[i] += s[m_music.pos * 2] * v;
            out[i + 1] += s[m_music.pos * 2 + 1] * v;
            ++m_music.pos;
        }
    }
    for (Voice& voice : m_sounds) {
        const auto& s = voice.clip->samples;
        const float v = voice.volume * m_soundVolume;
        // Floats left in the clip, at most one buffer. With n = 2048 and a clip of 24000 frames at
        // position 23500, take is 1000 and the position ends at 24000. The subtraction cannot
        // wrap, since finished voices are removed at the end of each mix and PlaySound refuses
        // empty clips.
        const size_t take = std::min(n, s.size() - voice.pos * 2);
        for (size_t i = 0; i < take; ++i)
            out[i] += s[voice.pos * 2 + i] * v;
        voice.pos += take / 2;
    }
    m_sounds.erase(std::remove_if(m_sounds.begin(), m_sounds.end(),
                                  [](const Voice& v) { return v.pos >= v.clip->frames(); }),
                   m_sounds.end());
    // Sums can leave the output range, as 0.8 + 0.5 = 1.3 does, and are cut to 1 only after all
    // voices are in.
    for (size_t i = 0; i < n; ++i)
        out[i] = std::clamp(out[i], -1.0f, 1.0f);
}

}  // namespace eng
