#pragma once
// The player's settings: music, vibration and the notation of amounts.
#include <functional>
#include <string>

#include "core/NumberNotation.h"
#include "core/Singleton.h"

enum class HapticTypes {
    Selection,
    Success,
    Warning,
    Failure,
    LightImpact,
    MediumImpact,
    HeavyImpact
};

class SettingsMgr : public Singleton<SettingsMgr> {
  public:
    inline static const std::string MUSIC_KEY = "OpenMusic";
    inline static const std::string VIRATE_KEY = "OpenVirate";
    inline static const std::string NOTATION_KEY = "NumberNotation";
    // The studio's music loop, played while music is on.
    inline static const std::string MUSIC_CLIP = "bgm";

    void Init();
    void Clear() {}
    void InitMsg() {}
    void ClearMsg() {}

    bool OpenMusic() const { return m_openMusic; }
    void SetOpenMusic(bool v);
    bool OpenVirate() const { return m_OpenVirate; }
    void SetOpenVirate(bool v);
    // Read by every amount text (ToolMgr::ACNum).
    NumberNotation Notation() const { return m_notation; }
    void SetNotation(NumberNotation n);
    // Puts the music setting into the music player: the loop plays, or is silenced.
    void ApplyMusic();

    void PlayVibrate(HapticTypes type);
    // The platform's haptics call.
    void SetHaptics(std::function<void(HapticTypes)> haptics) { m_haptics = std::move(haptics); }

  private:
    bool m_openMusic = true;
    bool m_OpenVirate = true;
    NumberNotation m_notation = NumberNotation::Letters;
    std::function<void(HapticTypes)> m_haptics;
};
