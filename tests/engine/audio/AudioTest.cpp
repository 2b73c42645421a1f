/*
 * The mixer runs without sound hardware: ManualDevice reports a rate but never asks for samples,
 * so time passes for the players only when a test calls Mix, mostly through MixPeak. Tests open
 * the device, load clips, start music or sounds, mix a set length and then check the peak, the
 * samples or the number still playing. Constant-level files make the effect of volumes plain to
 * read, and the log is searched for the warnings that failures should leave.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "engine/audio/Audio.h"
#include "engine/base/Log.h"
#include "engine/core/Engine.h"

using namespace eng;

namespace {

namespace fs = std::filesystem;

std::string SoundDir() {
    return (fs::path(BS_TEST_DATA_DIR).parent_path().parent_path() / "assets" / "Sound").string();
}

// A mono 16-bit WAV holding one constant level: mixing it shows volumes exactly.
void WriteLevelWav(const std::string& path, double level, int rate, double seconds) {
    std::ofstream f(path, std::ios::binary);
    const uint32_t frames = static_cast<uint32_t>(rate * seconds);
    // Splits numbers into bytes by shifting, low byte first, so the file comes out the same
    // whatever the machine's byte order.
    auto u16 = [&](uint16_t v) {
        f.put(static_cast<char>(v & 0xff)).put(static_cast<char>(v >> 8));
    };
    auto u32 = [&](uint32_t v) {
        u16(static_cast<uint16_t>(v));
        u16(static_cast<uint16_t>(v >> 16));
    };
    f.write("RIFF", 4);
    // The RIFF size counts what follows it: 4 for WAVE, 24 for the fmt chunk and 8 for the data
    // header make 36, plus two bytes per frame.
    u32(36 + frames * 2);
    f.write("WAVEfmt ", 8);
    u32(16);
    u16(1);
    u16(1);
    u32(static_cast<uint32_t>(rate));
    u32(static_cast<uint32_t>(rate * 2));
    u16(2);
    u16(16);
    f.write("data", 4);
    u32(frames * 2);
    // Goes through int16_t so that a negative level keeps its two's complement bits; 0.5 becomes
    // 16384.
    const auto v = static_cast<uint16_t>(static_cast<int16_t>(std::lround(level * 32767)));
    for (uint32_t i = 0; i < frames; ++i)
        u16(v);
}

// An output that never pulls: the test mixes by hand. It can be told to fail to open.
class ManualDevice : public AudioDevice {
  public:
    explicit ManualDevice(bool works = true, int rate = 44100) : m_works(works), m_rate(rate) {}
    // Returns the rate the device really runs at, or 0 with a reason in error. The asked rate and
    // the pull callback are ignored.
    int Open(int, Pull, std::string& error) override {
        if (m_works) return m_rate;
        error = "no output device (unplugged)";
        return 0;
    }
    void Close() override {}
    void SetPaused(bool) override {}
    std::string Name() const override { return "the test"; }

  private:
    bool m_works;
    int m_rate;
};

class AudioTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Engine::Reset();
        // Follows the reset because A() finds the Audio system in the current engine; a device set
        // earlier would go away with the old one.
        A().SetDevice(std::make_unique<ManualDevice>());
        m_dir = fs::temp_directory_path() / ("bs_audio_" + std::to_string(::getpid()));
        fs::create_directories(m_dir);
        m_logId = Log::AddListener([this](LogLevel l, std::string_view t) {
            if (l != LogLevel::Info) log.emplace_back(t);
        });
    }
    void TearDown() override {
        Log::RemoveListener(m_logId);
        Engine::Reset();
        fs::remove_all(m_dir);
    }
    Audio& A() { return Engine::Get().System<Audio>(); }
    std::string Temp(const std::string& name) const { return (m_dir / name).string(); }
    // Mixes seconds of output and returns its peak.
    float MixPeak(double seconds, std::vector<float>* keep = nullptr) {
        std::vector<float> buf(1024 * 2);
        float peak = 0.0f;
        // The length is cut to whole frames at the device's rate, so call this after Open. 4 s at
        // 44100 Hz is 176400 frames: 172 blocks of 1024 and a last one of 272.
        int left = static_cast<int>(seconds * A().sampleRate());
        while (left > 0) {
            const int n = std::min(left, 1024);
            A().Mix(buf.data(), n);
            // A frame is two interleaved samples, so both channels count towards the peak.
            for (int i = 0; i < n * 2; ++i)
                peak = std::max(peak, std::abs(buf[i]));
            if (keep) keep->insert(keep->end(), buf.begin(), buf.begin() + n * 2);
            left -= n;
        }
        return peak;
    }
    // Counts log lines that contain the text, not how often it occurs in a line.
    int Count(const std::string& part) const {
        int n = 0;
        for (auto& l : log)
            n += l.find(part) != std::string::npos ? 1 : 0;
        return n;
    }

    std::vector<std::string> log;

  private:
    fs::path m_dir;
    int m_logId = 0;
};

}  // namespace

TEST_F(AudioTest, MusicLoopsAndOneShotsEnd) {
    ASSERT_TRUE(A().Open());
    EXPECT_EQ(A().sampleRate(), 44100);              // the device's rate, not the asked 48000
    auto coin = A().LoadClip(SoundDir() + "/coin");  // no extension: .wav found
    auto bgm = A().LoadClip(SoundDir() + "/bgm.wav");
    ASSERT_NE(coin, nullptr);
    ASSERT_NE(bgm, nullptr);
    // The same pointer comes back although the first load left out the extension, so both
    // spellings lead to one cached clip.
    EXPECT_EQ(A().LoadClip(SoundDir() + "/coin.wav"), coin);  // loaded once
    EXPECT_NEAR(coin->length(), 0.25, 0.01);

    A().PlayMusic(bgm);
    EXPECT_NEAR(A().MusicLength(), 4.0, 0.01);
    EXPECT_GT(MixPeak(4.0), 0.1f);
    EXPECT_GT(MixPeak(1.0), 0.1f);  // past its end it starts again

    A().PlaySound(coin);
    A().PlaySound(coin, 0.5f);
    EXPECT_EQ(A().playingSounds(), 2);
    // 0.3 s is longer than the 0.25 s clip, so both sounds have run out and leave the list.
    MixPeak(0.3);
    EXPECT_EQ(A().playingSounds(), 0);

    A().StopMusic();
    EXPECT_EQ(MixPeak(0.2), 0.0f);
    A().PlayMusic(nullptr);  // a missing clip keeps what there was
    // The length survives both StopMusic and the null clip, so it tells which music is set, not
    // whether it is playing.
    EXPECT_NEAR(A().MusicLength(), 4.0, 0.01);
}

TEST_F(AudioTest, VolumesScaleEachPlayerAndTheSumIsClipped) {
    ASSERT_TRUE(A().Open());
    WriteLevelWav(Temp("level.wav"), 0.5, 22050, 1.0);
    auto level = A().LoadClip(Temp("level.wav"));
    ASSERT_NE(level, nullptr);
    EXPECT_NEAR(level->length(), 1.0, 0.01);  // resampled to the device rate

    struct Case {
        float musicVol, soundVol, soundGain;
        int sounds;
        float expect;
    };
    // The expected level is 0.5 * music volume plus 0.5 * sound volume * gain for each sound, cut
    // at 1. Fourth row: 0.5 * 0.5 + 0.5 * 0.5 * 0.5 = 0.375. Fifth row: 0.5 + 3 * 0.5 = 2, clipped
    // to 1.
    const Case cases[] = {
        {1.0f, 1.0f, 1.0f, 0, 0.5f},   {0.5f, 1.0f, 1.0f, 0, 0.25f}, {0.5f, 1.0f, 1.0f, 1, 0.75f},
        {0.5f, 0.5f, 0.5f, 1, 0.375f}, {1.0f, 1.0f, 1.0f, 3, 1.0f},  {0.0f, 1.0f, 1.0f, 1, 0.5f},
    };
    for (const Case& c : cases) {
        A().PlayMusic(level);
        A().SetMusicVolume(c.musicVol);
        A().SetSoundVolume(c.soundVol);
        for (int i = 0; i < c.sounds; ++i)
            A().PlaySound(level, c.soundGain);
        MixPeak(0.1);  // past the resampler's edge
        std::vector<float> out;
        MixPeak(0.1, &out);
        // An odd step makes the checks alternate between left and right samples.
        for (size_t i = 0; i < out.size(); i += 97)
            ASSERT_NEAR(out[i], c.expect, 0.01f) << c.musicVol << " " << c.sounds;
        // With the 0.2 s already mixed this makes 1.2 s, past the end of the 1 s clip, so no sound
        // carries over into the next case.
        MixPeak(1.0);  // let the sounds end
    }
}

TEST_F(AudioTest, WithoutADeviceEverythingIsSilentAndSaidOnce) {
    const struct {
        const char* name;
        bool installed;      // a device that fails to open, or none at all
        const char* logged;  // the warning; "" when the silence is only said as info
    } cases[] = {
        {"none installed", false, ""},
        {"fails to open", true, "no output device (unplugged)"},
    };
    for (auto& c : cases) {
        // A new engine gives each case an Audio that has not warned yet, which the count of one
        // below depends on.
        Engine::Reset();
        log.clear();
        A().SetDevice(c.installed ? std::make_unique<ManualDevice>(false) : nullptr);
        EXPECT_FALSE(A().Open()) << c.name;
        // The second attempt fails as well but must add no second warning.
        EXPECT_FALSE(A().Open()) << c.name;
        auto coin = A().LoadClip(SoundDir() + "/coin.wav");
        ASSERT_NE(coin, nullptr) << c.name;  // clips still load: the music length is known
        A().PlaySound(coin);
        A().PlayMusic(coin);
        // With no output nothing would ever move a sound to its end, so it must not be counted as
        // playing.
        EXPECT_EQ(A().playingSounds(), 0) << c.name;
        EXPECT_NEAR(A().MusicLength(), 0.25, 0.01) << c.name;
        const bool warned = *c.logged != '\0';
        EXPECT_EQ(Count("staying silent"), warned ? 1 : 0) << c.name;
        if (warned) {
            EXPECT_EQ(Count(c.logged), 1) << c.name;
        }
    }
}

TEST_F(AudioTest, BadFilesAreReported) {
    {
        // Each stream is a temporary that closes at its semicolon, so the files are complete
        // before they are loaded.
        std::ofstream(Temp("text.wav")) << "not a sound";
        std::ofstream(Temp("text.ogg")) << "not a sound";
        std::ofstream(Temp("song.mp3")) << "ID3";
    }
    const struct {
        std::string path;
        const char* logged;
    } cases[] = {
        {Temp("missing.wav"), "not found"},          {Temp("missing"), "no "},
        {Temp("text.wav"), "not a readable WAV"},    {Temp("text.ogg"), "not a readable OGG"},
        {Temp("song.mp3"), "neither .wav nor .ogg"},
    };
    for (auto& c : cases) {
        log.clear();
        EXPECT_EQ(A().LoadClip(c.path), nullptr) << c.path;
        EXPECT_EQ(Count(c.logged), 1) << c.path;
    }
}
