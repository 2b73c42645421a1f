#include "core/SettingsMgr.h"

#include "core/LocalSave.h"
#include "engine/base/Log.h"

void SettingsMgr::Init() {
    m_OpenVirate = LocalSave::GetBool(VIRATE_KEY, true);
    m_openMusic = LocalSave::GetBool(MUSIC_KEY, true);
}

void SettingsMgr::SetOpenMusic(bool v) {
    m_openMusic = v;
    LocalSave::SetBool(MUSIC_KEY, v);
}

void SettingsMgr::SetOpenVirate(bool v) {
    m_OpenVirate = v;
    LocalSave::SetBool(VIRATE_KEY, v);
}

void SettingsMgr::PlayVibrate(HapticTypes type) {
    if (!m_OpenVirate) return;
    if (m_haptics) m_haptics(type);
    eng::Log::Info("PlayVibrate");
}
