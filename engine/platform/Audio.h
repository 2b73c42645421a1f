#pragma once
// Sound output through SDL: one looping music clip and any number of short one-shot sounds,
// mixed with their own volumes. Without an output device everything stays silent (reported
// once) and nothing else changes. Engine::Get().System<Audio>().
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/host/Engine.h"

namespace eng {

// Decoded sound, already in the mixer's format: interleaved stereo floats at its rate.
struct AudioClip {
    std::string path;
    int sampleRate = 0;
    std::vector<float> samples;

    size_t frames() const { return samples.size() / 2; }
    double length() const {
        return sampleRate > 0 ? static_cast<double>(frames()) / sampleRate : 0.0;
    }
};

class Audio : public EngineSystem {
  public:
    Audio() = default;
    ~Audio() override;
    Audio(const Audio&) = delete;
    Audio& operator=(const Audio&) = delete;

    // Opens the output device on first use; false without one. Later calls do not try again.
    bool Open();
    bool IsOpen() const { return m_device != 0; }
    void Close();
    // A paused device takes no samples (tests mix by hand).
    void SetPaused(bool paused);
    int sampleRate() const { return m_rate; }

    // WAV or OGG; a path without an extension tries ".wav", then ".ogg". Loaded once per path;
    // nullptr, with an error in the log, when missing or not a sound.
    std::shared_ptr<const AudioClip> LoadClip(const std::string& path);

    // Replaces the music and loops it; nullptr keeps the current music.
    void PlayMusic(std::shared_ptr<const AudioClip> clip);
    void StopMusic();
    // Length in seconds of the clip in the music player (0 without one).
    double MusicLength() const;
    bool musicPlaying() const;
    // Plays the clip once over whatever is playing.
    void PlaySound(std::shared_ptr<const AudioClip> clip, float volume = 1.0f);
    int playingSounds() const;

    void SetMusicVolume(float v);
    float musicVolume() const;
    void SetSoundVolume(float v);
    float soundVolume() const;

    // The next frames of output, interleaved stereo: what the device plays.
    void Mix(float* out, int frames);

  private:
    static void Callback(void* self, uint8_t* stream, int len);
    std::shared_ptr<AudioClip> Decode(const std::string& path);

    struct Voice {
        std::shared_ptr<const AudioClip> clip;
        size_t pos = 0;
        float volume = 1.0f;
    };
    static constexpr size_t kMaxSounds = 16;  // the oldest gives way

    mutable std::mutex m_mutex;  // the device thread mixes while the game plays
    uint32_t m_device = 0;
    bool m_tried = false;
    bool m_subsystem = false;
    int m_rate = 48000;
    Voice m_music;
    bool m_musicOn = false;
    std::vector<Voice> m_sounds;
    float m_musicVolume = 1.0f;
    float m_soundVolume = 1.0f;
    std::map<std::string, std::shared_ptr<const AudioClip>> m_cache;
};

}  // namespace eng
