#pragma once
// The sound mixer: one looping music clip and any number of short one-shot sounds, mixed with
// their own volumes into the output device the platform installs. Without a device everything
// stays silent (reported once) and nothing else changes; clips still load, so lengths are known.
// Engine::Get().System<Audio>().
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/audio/AudioDevice.h"
#include "engine/core/Engine.h"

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

    // The output to open on first use; replaces (and closes) the one before.
    void SetDevice(std::unique_ptr<AudioDevice> device);
    // Opens the output device on first use; false without one. Later calls do not try again.
    bool Open();
    bool IsOpen() const { return m_open; }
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
    struct Voice {
        std::shared_ptr<const AudioClip> clip;
        size_t pos = 0;
        float volume = 1.0f;
    };
    static constexpr size_t kMaxSounds = 16;  // the oldest gives way

    mutable std::mutex m_mutex;  // the device thread mixes while the game plays
    std::unique_ptr<AudioDevice> m_device;
    bool m_open = false;
    bool m_tried = false;
    int m_rate = 48000;
    Voice m_music;
    bool m_musicOn = false;
    std::vector<Voice> m_sounds;
    float m_musicVolume = 1.0f;
    float m_soundVolume = 1.0f;
    std::map<std::string, std::shared_ptr<const AudioClip>> m_cache;
};

}  // namespace eng
