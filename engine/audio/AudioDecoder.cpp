/*
 * Turns a sound file into a clip of interleaved stereo floats at the rate the caller asks for.
 * Load picks a reader by file extension: WAV bytes are parsed here by ParseWav and Sample, OGG
 * Vorbis goes through stb_vorbis. Both paths yield interleaved floats with the file's own channel
 * count and rate, which ToStereo then reduces to two channels and resamples. Nothing is kept
 * between calls, and a failed read ends in a log line and nullptr.
 */
#include "engine/audio/AudioDecoder.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/audio/Audio.h"
#include "engine/base/Log.h"

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wpedantic"
#define STB_VORBIS_HEADER_ONLY
#include <stb_vorbis.h>
#pragma GCC diagnostic pop

namespace eng {
namespace {

// Builds the little-endian value byte by byte, so p needs no alignment. The bytes 44 AC 00 00 give
// 44100.
uint32_t U32(const unsigned char* p) {
    return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 |
           static_cast<uint32_t>(p[2]) << 16 | static_cast<uint32_t>(p[3]) << 24;
}
uint16_t U16(const unsigned char* p) {
    return static_cast<uint16_t>(p[0] | p[1] << 8);
}

// One sample of the given encoding, as -1..1.
float Sample(const unsigned char* p, int bits, bool isFloat) {
    // Float samples are taken unscaled; memcpy is used because p may sit at an unaligned address.
    if (isFloat) {
        if (bits == 64) {
            double d;
            std::memcpy(&d, p, 8);
            return static_cast<float>(d);
        }
        float f;
        std::memcpy(&f, p, 4);
        return f;
    }
    switch (bits) {
        case 8:
            // 8-bit WAV is unsigned with silence at 128: 0 gives -1, 128 gives 0 and 255 gives
            // about 0.992.
            return (static_cast<float>(p[0]) - 128.0f) / 128.0f;
        case 16:
            return static_cast<float>(static_cast<int16_t>(U16(p))) / 32768.0f;
        case 24: {
            // The three bytes go into the top of a 32-bit word, so the sign bit lands in bit 31
            // and no separate sign extension is needed. Bytes 00 00 80 become 0x80000000, which
            // scales to -1.
            const uint32_t u = static_cast<uint32_t>(p[0]) << 8 |
                               static_cast<uint32_t>(p[1]) << 16 |
                               static_cast<uint32_t>(p[2]) << 24;
            return static_cast<float>(static_cast<double>(static_cast<int32_t>(u)) / 2147483648.0);
        }
        default:
            return static_cast<float>(static_cast<double>(static_cast<int32_t>(U32(p))) /
                                      2147483648.0);
    }
}

// RIFF/WAVE with a "fmt " and a "data" chunk; false on anything else.
bool ParseWav(const std::vector<unsigned char>& b, std::vector<float>& out, int& channels,
              int& rate) {
    if (b.size() < 12 || std::memcmp(b.data(), "RIFF", 4) != 0 ||
        std::memcmp(b.data() + 8, "WAVE", 4) != 0)
        return false;
    int bits = 0;
    bool isFloat = false, haveFmt = false;
    size_t pos = 12;
    while (pos + 8 <= b.size()) {
        const unsigned char* h = b.data() + pos;
        const size_t len = U32(h + 4);
        const size_t body = pos + 8;
        const size_t avail = std::min(len, b.size() - body);  // a cut-off file keeps what is there
        if (std::memcmp(h, "fmt ", 4) == 0 && avail >= 16) {
            const unsigned char* f = b.data() + body;
            uint16_t tag = U16(f);
            channels = U16(f + 2);
            rate = static_cast<int>(U32(f + 4));
            bits = U16(f + 14);
            // The sub-format is a GUID whose first two bytes hold the plain format tag, so the
            // checks below treat both header kinds alike.
            if (tag == 0xFFFE && avail >= 26) tag = U16(f + 24);  // extensible: the sub-format
            isFloat = tag == 3;
            if (tag != 1 && tag != 3) return false;
            // Only these widths get through, so the default case in Sample means 32-bit and the
            // byte step used for the data is never zero.
            if (isFloat ? bits != 32 && bits != 64
                        : bits != 8 && bits != 16 && bits != 24 && bits != 32)
                return false;
            // A zero channel count or rate leaves this false, so the data chunk is refused before
            // anything is divided by channels.
            haveFmt = channels > 0 && rate > 0;
        } else if (std::memcmp(h, "data", 4) == 0) {
            if (!haveFmt) return false;
            const size_t step = static_cast<size_t>(bits / 8);
            const size_t count = avail / step;
            // Drops an incomplete last frame: 10 bytes of 16-bit stereo hold 5 samples, of which 4
            // are kept.
            out.resize(count - count % static_cast<size_t>(channels));
            for (size_t i = 0; i < out.size(); ++i)
                out[i] = Sample(b.data() + body + i * step, bits, isFloat);
            return true;
        }
        // Steps by the declared length, not by avail, so a chunk that claims more than the file
        // holds ends the loop. A length of 5 advances 6 bytes.
        pos = body + len + (len & 1);  // chunks are padded to even sizes
    }
    return false;
}

}  // namespace

std::vector<float> AudioDecoder::ToStereo(const std::vector<float>& in, int channels, int fromRate,
                                          int toRate) {
    const size_t ch = static_cast<size_t>(std::max(1, channels));
    const size_t frames = in.size() / ch;
    // Mono reads its single channel for both sides; with more channels, side picks the first or
    // second.
    auto at = [&](size_t frame, size_t side) { return in[frame * ch + (ch == 1 ? 0 : side)]; };
    std::vector<float> out;
    if (frames == 0 || fromRate <= 0 || toRate <= 0) return out;
    // Rounded to the nearest whole frame, which keeps the duration: 44100 frames at 44100 become
    // 48000 at 48000.
    const size_t outFrames = static_cast<size_t>(
        std::llround(static_cast<double>(frames) * toRate / static_cast<double>(fromRate)));
    out.resize(outFrames * 2);
    const double step = static_cast<double>(fromRate) / toRate;
    for (size_t i = 0; i < outFrames; ++i) {
        // Linear between the two nearest source frames; the last one holds at the end.
        const double src = static_cast<double>(i) * step;
        // Both indices are clamped because upsampling runs past the last source frame. Two frames
        // doubled in rate give four, and the fourth has src 1.5, so a and b are both 1 and t has
        // no effect.
        const size_t a = std::min(static_cast<size_t>(src), frames - 1);
        const size_t b = std::min(a + 1, frames - 1);
        const float t = static_cast<float>(src - static_cast<double>(a));
        for (size_t side = 0; side < 2; ++side)
            out[i * 2 + side] = at(a, side) + (at(b, side) - at(a, side)) * t;
    }
    return out;
}

std::shared_ptr<AudioClip> AudioDecoder::Load(const std::string& path, int rate) {
    std::string ext = std::filesystem::path(path).extension().string();
    std::transform(ext.begin(), ext.end(), ext.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    std::vector<float> samples;
    int channels = 0, fileRate = 0;
    if (ext == ".wav") {
        std::ifstream f(path, std::ios::binary);
        const std::vector<unsigned char> bytes{std::istreambuf_iterator<char>(f),
                                               std::istreambuf_iterator<char>()};
        // A file that cannot be opened gives no bytes and fails the header check, so it ends up
        // here as well. A valid file with an empty data chunk passes and becomes a clip of length
        // 0.
        if (!ParseWav(bytes, samples, channels, fileRate)) {
            Log::Error("audio: {} is not a readable WAV file", path);
            return nullptr;
        }
    } else if (ext == ".ogg") {
        short* pcm = nullptr;
        const int frames = stb_vorbis_decode_filename(path.c_str(), &channels, &fileRate, &pcm);
        if (frames <= 0 || !pcm || channels < 1) {
            std::free(pcm);
            Log::Error("audio: {} is not a readable OGG Vorbis file", path);
            return nullptr;
        }
        // The decoder counts frames per channel, while pcm holds them interleaved, hence the
        // product.
        samples.resize(static_cast<size_t>(frames) * static_cast<size_t>(channels));
        for (size_t i = 0; i < samples.size(); ++i)
            samples[i] = static_cast<float>(pcm[i]) / 32768.0f;
        // stb_vorbis allocates pcm with malloc and leaves freeing it to the caller.
        std::free(pcm);
    } else {
        Log::Error("audio: {} is neither .wav nor .ogg", path);
        return nullptr;
    }
    auto clip = std::make_shared<AudioClip>();
    clip->path = path;
    // This is the rate after resampling, not the file's, so that the clip's length comes out in
    // real seconds.
    clip->sampleRate = rate;
    clip->samples = ToStereo(samples, channels, fileRate, rate);
    return clip;
}

}  // namespace eng
