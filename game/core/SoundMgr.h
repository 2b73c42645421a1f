#pragma once
// One looping music player and one short-sound player, with a per-sound cooldown. Plays
// through the engine's audio; without a device it stays silent.
#include <map>
#include <memory>
#include <string>

#include "core/SingletonComponent.h"

struct AudioPlayerState {
    std::string clip;  // file of the loaded clip
    float volume = 1.0f;
    bool loop = false;
};

class SoundMgr : public SingletonComponent<SoundMgr> {
  public:
    void Awake() override;

    void PlayMusic(const std::string& _name);
    void PlaySound(const std::string& _name);
    float GetMusicLength() const;
    void SetMusicVol(float vol, bool close);
    void SetSoundVo(float vol, bool close);

    const AudioPlayerState& bgSource() const { return m_bg; }
    const AudioPlayerState& soundSource() const { return m_sound; }
    int soundPlays() const { return m_soundPlays; }

    std::map<std::string, float> playRecord;
    float playCD = 0.1f;

  private:
    AudioPlayerState m_bg{"", 1.0f, true};
    AudioPlayerState m_sound{"", 1.0f, false};
    int m_soundPlays = 0;
};
