/*
 * Loads the player's settings from LocalSave and writes a change back in the setter that makes it.
 * Music changes also go through ApplyMusic to SoundMgr, while the vibration flag is read at the
 * moment of PlayVibrate.
 */
#include "core/SettingsMgr.h"

#include "core/LocalSave.h"
#include "core/SoundMgr.h"
#include "engine/base/Log.h"

void SettingsMgr::Init() {
    m_OpenVirate = LocalSave::GetBool(VIRATE_KEY, true);
    m_openMusic = LocalSave::GetBool(MUSIC_KEY, true);
    const int n = LocalSave::GetInt(NOTATION_KEY, static_cast<int>(NumberNotation::Letters));
    if (n == static_cast<int>(NumberNotation::Letters) ||
        n == static_cast<int>(NumberNotation::Scientific)) {
        m_notation = static_cast<NumberNotation>(n);
    } else {
        eng::Log::Warning("{} {} is not a notation; letters are used", NOTATION_KEY, n);
        m_notation = NumberNotation::Letters;
    }
    ApplyMusic();
}

void SettingsMgr::SetOpenMusic(bool v) {
    m_openMusic = v;
    LocalSave::SetBool(MUSIC_KEY, v);
    ApplyMusic();
}

void SettingsMgr::SetOpenVirate(bool v) {
    m_OpenVirate = v;
    LocalSave::SetBool(VIRATE_KEY, v);
}

void SettingsMgr::SetNotation(NumberNotation n) {
    m_notation = n;
    LocalSave::SetInt(NOTATION_KEY, static_cast<int>(n));
}

void SettingsMgr::ApplyMusic() {
    if (!SoundMgr::HasInstance()) return;  // no boot object yet (tools, some tests)
    SoundMgr& sound = SoundMgr::Instance();
    // Off means volume 0, not a stop, so switching back on needs no reload once a clip is loaded.
    sound.SetMusicVol(1.0f, !m_openMusic);
    // Started on the first "on", so a game that starts muted loads no music at all.
    if (m_openMusic && sound.bgSource().clip.empty()) sound.PlayMusic(MUSIC_CLIP);
}

void SettingsMgr::PlayVibrate(HapticTypes type) {
    if (!m_OpenVirate) return;
    // Calling an empty std::function would throw, so with no haptics set the call only logs.
    if (m_haptics) m_haptics(type);
    eng::Log::Info("PlayVibrate");
}
