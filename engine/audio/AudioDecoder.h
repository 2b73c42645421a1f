#pragma once
// Reads WAV (PCM 8/16/24/32-bit, float) and OGG Vorbis files into the mixer's format:
// interleaved stereo floats at a given rate. Mono is copied to both sides; more than two
// channels keep the first two.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace eng {

struct AudioClip;

class AudioDecoder {
  public:
    // nullptr with the reason logged ("not a readable WAV file", ...).
    static std::shared_ptr<AudioClip> Load(const std::string& path, int rate);

    // Interleaved float frames of any channel count at fromRate -> stereo at toRate.
    static std::vector<float> ToStereo(const std::vector<float>& in, int channels, int fromRate,
                                       int toRate);
};

}  // namespace eng
