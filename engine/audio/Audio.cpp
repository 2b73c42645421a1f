/*
 * Mixes one looping music clip and a limited number of one-shot sounds into interleaved stereo for
 * an output device. The device is opened on first use and pulls samples through Mix, on its own
 * thread. The mutex guards the voices and volumes that Mix shares with the play, stop and volume
 * calls. Clips are decoded at the device's rate and cached by file.
 */
#include "engine/audio/Audio.h"

#include <algorithm>
#include <filesystem>

#include "engine/audio/AudioDecoder.h"
#include "engine/base/Log.h"

namespace eng {

Audio::~Audio() {
    // The device callback captures this, so it has to stop before the members go.
    Close();
}

void Audio::SetDevice(std::unique_ptr<AudioDevice> device) {
    Close();
    m_device = std::move(device);
    m_tried = false;
}

bool Audio::Open() {
    if (m_open) return true;
    // One try per device: after a failure or a Close this returns false until SetDevice clears
    // m_tried.
    if (m_tried) return false;
    m_tried = true;
    if (!m_device) {
        Log::Info("audio: no output device; staying silent");
        return false;
    }
    std::string error;
    // 48000 is a request; the returned rate is the one used, and zero or less means failure.
    const int rate = m_device->Open(
        48000, [this](float* out, int frames) { Mix(out, frames); }, error);
    if (rate <= 0) {
        Log::Warning("audio: {}; staying silent", error);
        return false;
    }
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (rate != m_rate) m_cache.clear();  // decoded for another rate
        m_rate = rate;
    }
    m_open = true;
    Log::Info("audio: {} Hz on {}", m_rate, m_device->Name());
    return true;
}

void Audio::Close() {
    // Called without m_mutex: Mix takes it on the device thread, so waiting here while holding it
    // could deadlock.
    if (m_open && m_device) m_device->Close();  // waits for the device thread
    m_open = false;
}

void Audio::SetPaused(bool paused) {
    if (m_open && m_device) m_device->SetPaused(paused);
}

std::shared_ptr<const AudioClip> Audio::LoadClip(const std::string& path) {
    Open();  // decode at the device's rate
    std::string file = path;
    if (std::filesystem::path(path).extension().empty()) {
        file.clear();
        // The .wav wins when both exist. The cache key is the resolved file, so "hit" and
        // "hit.wav" share one entry.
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
    std::shared_ptr<const AudioClip> clip = AudioDecoder::Load(file, m_rate);
    if (clip) m_cache[file] = clip;
    return clip;
}

void Audio::PlayMusic(std::shared_ptr<const AudioClip> clip) {
    if (!clip) return;
    Open();
    std::lock_guard<std::mutex> lock(m_mutex);
    // Starts from the first frame even if this clip is already playing. Without a device the music
    // still counts as playing.
    m_music = {std::move(clip), 0, 1.0f};
    m_musicOn = true;
}

void Audio::StopMusic() {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_musicOn = false;
    // The clip is kept, so MusicLength still reports it after a stop.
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
    // New sounds are appended, so the front one dropped here is the oldest.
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

void Audio::Mix(float* out, int frames) {
    if (frames <= 0) return;
    const size_t n = static_cast<size_t>(frames) * 2;
    std::fill(out, out + n, 0.0f);
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_musicOn && m_music.clip && m_music.clip->frames() > 0) {
        const auto& s = m_music.clip->samples;
        const float v = m_musicVolume;
        for (size_t i = 0; i < n; i += 2) {
            // pos counts frames, two samples each. Checking per frame lets a short clip wrap
            // repeatedly: 100 frames in a 256-frame buffer play twice, then 56 more.
            if (m_music.pos * 2 >= s.size()) m_music.pos = 0;  // loop
            out[i] += s[m_music.pos * 2] * v;
            out[i + 1] += s[m_music.pos * 2 + 1] * v;
            ++m_music.pos;
        }
    }
    for (Voice& voice : m_sounds) {
        const auto& s = voice.clip->samples;
        const float v = voice.volume * m_soundVolume;
        // Cannot underflow, as finished voices are removed below and empty clips are refused by
        // PlaySound. With 1000 frames at pos 900 and 256 wanted, take is 200 samples and pos ends
        // at 1000.
        const size_t take = std::min(n, s.size() - voice.pos * 2);
        for (size_t i = 0; i < take; ++i)
            out[i] += s[voice.pos * 2 + i] * v;
        voice.pos += take / 2;
    }
    m_sounds.erase(std::remove_if(m_sounds.begin(), m_sounds.end(),
                                  [](const Voice& v) { return v.pos >= v.clip->frames(); }),
                   m_sounds.end());
    // Clamped only after summing, so 0.8 + 0.5 becomes 1.0 while opposite signs can still cancel.
    for (size_t i = 0; i < n; ++i)
        out[i] = std::clamp(out[i], -1.0f, 1.0f);
}

}  // namespace eng
