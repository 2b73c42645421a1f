/*
 * Turns sound names into files through LocalAssetMgr, loads them as clips and plays them on the
 * engine's audio. m_bg and m_sound mirror the last clip and the volume of each player; their clip
 * names change only after a load succeeds.
 */
#include "core/SoundMgr.h"

#include "core/LocalAssetMgr.h"
#include "engine/audio/Audio.h"

namespace {
eng::Audio& Output() {
    auto& audio = eng::Engine::Get().System<eng::Audio>();
    audio.Open();  // tries the device once; silent without one
    return audio;
}
}  // namespace

void SoundMgr::Awake() {
    // Registers this instance first; the Find checks below keep children that the object already
    // has.
    SingletonComponent<SoundMgr>::Awake();
    auto& scene = eng::Engine::Get().GetScene();
    if (!gameObject()->Find("musicBg")) scene.CreateObject("musicBg", gameObject());
    if (!gameObject()->Find("soundGo")) scene.CreateObject("soundGo", gameObject());
}

void SoundMgr::PlayMusic(const std::string& name) {
    auto file = LocalAssetMgr::Instance().Load_Music(name);
    if (!file) return;  // keep the current music
    auto clip = Output().LoadClip(*file);
    if (!clip) return;  // not a sound: counts as missing
    m_bg.clip = *file;
    Output().PlayMusic(clip);
}

void SoundMgr::PlaySound(const std::string& name) {
    const float now = static_cast<float>(eng::Engine::Get().Time().time);
    auto it = playRecord.find(name);
    // A small tolerance: 0.1 s of frame steps summed in floats lands a hair short.
    if (it != playRecord.end() && now - it->second < playCD - 1e-4f) return;
    // Stamped before the load, so a missing sound also waits out the cooldown instead of being
    // looked up on each call.
    playRecord[name] = now;
    auto file = LocalAssetMgr::Instance().Load_Music(name);
    if (!file) return;
    auto clip = Output().LoadClip(*file);
    if (!clip) return;
    m_sound.clip = *file;
    ++m_soundPlays;
    Output().PlaySound(clip, m_sound.volume);
}

float SoundMgr::GetMusicLength() const {
    return m_bg.clip.empty() ? 0.0f : static_cast<float>(Output().MusicLength());
}

void SoundMgr::SetMusicVol(float vol, bool close) {
    // close wins over vol, and the old volume is not remembered: reopening needs the wanted vol
    // passed again.
    m_bg.volume = close ? 0.0f : vol;
    Output().SetMusicVolume(m_bg.volume);
}

void SoundMgr::SetSoundVo(float vol, bool close) {
    m_sound.volume = close ? 0.0f : vol;
    Output().SetSoundVolume(m_sound.volume);
}
