/*
 * WAV files are built byte by byte in memory, written to a temporary folder and loaded through
 * AudioDecoder, which must return stereo floats at the requested rate. Wav holds a constant level
 * in each channel, so the samples can be compared with one number wherever they are read, whatever
 * the resampling did to their positions. Broken files must give null and one error naming the
 * path, and the resampler is also tested directly on a short ramp.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioDecoder.h"
#include "engine/base/Log.h"

using namespace eng;

namespace {

namespace fs = std::filesystem;

// Numbers are copied as they lie in memory, which gives the little-endian fields of a WAV on a
// little-endian machine.
struct Bytes {
    std::vector<unsigned char> b;
    void Put(const void* p, size_t n) {
        auto* c = static_cast<const unsigned char*>(p);
        b.insert(b.end(), c, c + n);
    }
    void U16(uint16_t v) { Put(&v, 2); }
    void U32(uint32_t v) { Put(&v, 4); }
    void Tag(const char* t) { Put(t, 4); }
};

// A WAV of `frames` frames holding one level per channel.
std::vector<unsigned char> Wav(uint16_t tag, int bits, const std::vector<double>& levels, int rate,
                               int frames, bool extensible = false, bool oddChunkFirst = false) {
    const auto ch = static_cast<uint16_t>(levels.size());
    Bytes data;
    for (int f = 0; f < frames; ++f)
        for (double l : levels) {
            if (tag == 3 && bits == 32) {
                const float v = static_cast<float>(l);
                data.Put(&v, 4);
            } else if (bits == 8) {
                // 8-bit WAV samples are unsigned with silence at 128, so 0.5 becomes 192. Levels
                // must stay below 1.0, which would give 256 and wrap to 0.
                data.b.push_back(static_cast<unsigned char>(std::lround(128 + l * 128)));
            } else {
                const double scale = std::ldexp(1.0, bits - 1);
                // Wider samples are signed: at 16 bits, 0.5 * 32767 rounds to 16384. The loop
                // below writes the low byte first, and so also covers 24 bits, which has no
                // integer type of its own.
                const auto v = static_cast<int64_t>(std::llround(l * (scale - 1)));
                for (int i = 0; i < bits / 8; ++i)
                    data.b.push_back(static_cast<unsigned char>((v >> (8 * i)) & 0xff));
            }
        }
    Bytes fmt;
    fmt.U16(extensible ? 0xFFFE : tag);
    fmt.U16(ch);
    fmt.U32(static_cast<uint32_t>(rate));
    fmt.U32(static_cast<uint32_t>(rate * ch * bits / 8));
    fmt.U16(static_cast<uint16_t>(ch * bits / 8));
    fmt.U16(static_cast<uint16_t>(bits));
    if (extensible) {
        // The extension is 22 bytes long: 2 for the valid bits, 4 for the channel mask and 16 for
        // the sub-format. The real format tag moves into the sub-format, since the normal place
        // holds 0xFFFE.
        fmt.U16(22);
        fmt.U16(static_cast<uint16_t>(bits));
        fmt.U32(0);
        fmt.U16(tag);  // the sub-format's first two bytes
        for (int i = 0; i < 14; ++i)
            fmt.b.push_back(0);
    }
    Bytes body;
    body.Tag("WAVE");
    if (oddChunkFirst) {
        body.Tag("LIST");
        // The size says 3 but 4 bytes follow, because chunks start at even offsets. A reader that
        // skips just 3 would be one byte off and miss the fmt chunk.
        body.U32(3);
        body.Put("abc\0", 4);  // three bytes and the pad byte
    }
    body.Tag("fmt ");
    body.U32(static_cast<uint32_t>(fmt.b.size()));
    body.Put(fmt.b.data(), fmt.b.size());
    body.Tag("data");
    body.U32(static_cast<uint32_t>(data.b.size()));
    body.Put(data.b.data(), data.b.size());
    Bytes file;
    file.Tag("RIFF");
    file.U32(static_cast<uint32_t>(body.b.size()));
    file.Put(body.b.data(), body.b.size());
    return file.b;
}

class AudioDecoderTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The process id keeps test runs that go on at the same time out of each other's files.
        m_dir = fs::temp_directory_path() / ("bs_decoder_" + std::to_string(::getpid()));
        fs::create_directories(m_dir);
        m_log = Log::AddListener([this](LogLevel l, std::string_view t) {
            if (l == LogLevel::Error) errors.emplace_back(t);
        });
    }
    void TearDown() override {
        Log::RemoveListener(m_log);
        fs::remove_all(m_dir);
    }
    std::string Write(const std::string& name, const std::vector<unsigned char>& bytes) {
        const std::string path = (m_dir / name).string();
        // The stream is a temporary, closed at the end of the statement, so the bytes are on file
        // before the path is returned.
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()),
                   static_cast<std::streamsize>(bytes.size()));
        return path;
    }
    std::vector<std::string> errors;

  private:
    fs::path m_dir;
    int m_log = 0;
};

}  // namespace

TEST_F(AudioDecoderTest, EveryPcmLayoutBecomesStereoFloatsAtTheMixerRate) {
    const struct {
        const char* name;
        uint16_t tag;
        int bits;
        std::vector<double> levels;
        bool extensible, oddChunk;
        float left, right;
    } cases[] = {
        {"8-bit mono", 1, 8, {0.5}, false, false, 0.5f, 0.5f},
        {"16-bit stereo", 1, 16, {0.5, -0.25}, false, false, 0.5f, -0.25f},
        {"24-bit mono", 1, 24, {-0.75}, false, false, -0.75f, -0.75f},
        {"32-bit stereo", 1, 32, {0.25, 0.125}, false, false, 0.25f, 0.125f},
        {"float stereo", 3, 32, {0.3, -0.6}, false, false, 0.3f, -0.6f},
        {"extensible 16-bit", 1, 16, {0.4, 0.2}, true, false, 0.4f, 0.2f},
        {"odd chunk before fmt", 1, 16, {0.5}, false, true, 0.5f, 0.5f},
        {"four channels keep two", 1, 16, {0.1, 0.2, 0.9, 0.9}, false, false, 0.1f, 0.2f},
    };
    for (auto& c : cases) {
        // 11025 frames at 22050 Hz last 0.5 s, which makes about 24000 frames at 48000 Hz.
        const std::string path = Write(
            "level.wav", Wav(c.tag, c.bits, c.levels, 22050, 11025, c.extensible, c.oddChunk));
        auto clip = AudioDecoder::Load(path, 48000);
        ASSERT_NE(clip, nullptr) << c.name;
        EXPECT_EQ(clip->sampleRate, 48000) << c.name;
        EXPECT_NEAR(clip->length(), 0.5, 0.001) << c.name;
        // The step is even, so i always lands on a left sample and i + 1 on its right one; about
        // one frame in 331 is checked.
        for (size_t i = 0; i < clip->samples.size(); i += 2 * 331) {
            ASSERT_NEAR(clip->samples[i], c.left, 0.01f) << c.name << " frame " << i / 2;
            ASSERT_NEAR(clip->samples[i + 1], c.right, 0.01f) << c.name << " frame " << i / 2;
        }
    }
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(AudioDecoderTest, UnreadableWavFilesAreRefusedWithTheirName) {
    auto good = Wav(1, 16, {0.5}, 22050, 100);
    auto noData = good;
    // 12 bytes of RIFF header, 8 of chunk header and 16 of fmt make 36, so the cut falls just
    // before the data chunk.
    noData.resize(36);  // RIFF header and fmt only
    // The layout is sound and just the format tag differs, so the refusal must come from the tag.
    auto adpcm = Wav(2, 16, {0.5}, 22050, 100);
    auto notRiff = good;
    std::memcpy(notRiff.data(), "RIFX", 4);
    for (auto* bytes : {&noData, &adpcm, &notRiff}) {
        errors.clear();
        const std::string path = Write("bad.wav", *bytes);
        EXPECT_EQ(AudioDecoder::Load(path, 48000), nullptr);
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_EQ(errors.front(), "audio: " + path + " is not a readable WAV file");
    }
}

TEST(AudioDecoderResample, KeepsTheDurationAndInterpolatesBetweenFrames) {
    // A ramp 0, 1, 2, 3 at 2 Hz played at 4 Hz: twice the frames, midpoints between.
    const std::vector<float> ramp{0, 1, 2, 3};
    // Output frame i reads the input at i * 2 / 4. Frame 1 is at 0.5, between 0 and 1; frame 7 is
    // at 3.5, past the last input frame, and holds 3.
    const auto out = AudioDecoder::ToStereo(ramp, 1, 2, 4);
    const std::vector<float> expect{0, 0, 0.5f, 0.5f, 1, 1, 1.5f, 1.5f,
                                    2, 2, 2.5f, 2.5f, 3, 3, 3,    3};
    EXPECT_EQ(out, expect);
    EXPECT_TRUE(AudioDecoder::ToStereo({}, 2, 44100, 48000).empty());
    // A source rate of 0 gives an empty result, as empty input does.
    EXPECT_TRUE(AudioDecoder::ToStereo(ramp, 1, 0, 48000).empty());
}
