#include "core/SoundMgr.h"

#include "core/LocalAssetMgr.h"

namespace {
std::unique_ptr<AudioOutput>& OutputSlot() {
    static std::unique_ptr<AudioOutput> slot = std::make_unique<AudioOutput>();
    return slot;
}
}  // namespace

void SoundMgr::SetOutput(std::unique_ptr<AudioOutput> out) {
    OutputSlot() = out ? std::move(out) : std::make_unique<AudioOutput>();
}

AudioOutput& SoundMgr::Output() {
    return *OutputSlot();
}

void SoundMgr::Awake() {
    SingletonComponent<SoundMgr>::Awake();
    auto& scene = eng::Engine::Get().GetScene();
    if (!gameObject()->Find("musicBg")) scene.CreateObject("musicBg", gameObject());
    if (!gameObject()->Find("soundGo")) scene.CreateObject("soundGo", gameObject());
}

void SoundMgr::PlayMusic(const std::string& name) {
    auto file = LocalAssetMgr::Instance().Load_Music(name);
    if (!file) return;  // keep the current music
    m_bg.clip = *file;
    Output().PlayMusic(*file);
}

void SoundMgr::PlaySound(const std::string& name) {
    const float now = static_cast<float>(eng::Engine::Get().Time().time);
    auto it = playRecord.find(name);
    // A small tolerance: 0.1 s of frame steps summed in floats lands a hair short.
    if (it != playRecord.end() && now - it->second < playCD - 1e-4f) return;
    playRecord[name] = now;
    auto file = LocalAssetMgr::Instance().Load_Music(name);
    if (!file) return;
    m_sound.clip = *file;
    ++m_soundPlays;
    Output().PlayOneShot(*file);
}

float SoundMgr::GetMusicLength() const {
    return m_bg.clip.empty() ? 0.0f : Output().MusicLength();
}

void SoundMgr::SetMusicVol(float vol, bool close) {
    m_bg.volume = close ? 0.0f : vol;
    Output().SetMusicVolume(m_bg.volume);
}

void SoundMgr::SetSoundVo(float vol, bool close) {
    m_sound.volume = close ? 0.0f : vol;
    Output().SetSoundVolume(m_sound.volume);
}
