#pragma once
// The player's two settings: music and vibration.
#include <functional>
#include <string>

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

    void Init();
    void Clear() {}
    void InitMsg() {}
    void ClearMsg() {}

    bool OpenMusic() const { return m_openMusic; }
    void SetOpenMusic(bool v);
    bool OpenVirate() const { return m_OpenVirate; }
    void SetOpenVirate(bool v);

    void PlayVibrate(HapticTypes type);
    // The platform's haptics call.
    void SetHaptics(std::function<void(HapticTypes)> haptics) { m_haptics = std::move(haptics); }

  private:
    bool m_openMusic = true;
    bool m_OpenVirate = true;
    std::function<void(HapticTypes)> m_haptics;
};
