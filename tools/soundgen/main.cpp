// Draws the game's sounds from a few oscillators, so the repository holds how they were made:
//   coin  - two bright notes, for cash
//   build - three hammer knocks, for building and upgrading
//   click - a short tick, for buttons
//   bgm   - a four-second loop of chords, bass and a little tune
// Usage: soundgen <output folder>. Output is 16-bit mono WAV; the same every run.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

namespace {

constexpr double kPi = 3.14159265358979323846;

struct Sound {
    int rate;
    std::vector<double> s;
    Sound(int r, double seconds) : rate(r), s(static_cast<size_t>(r * seconds + 0.5), 0.0) {}
    double t(size_t i) const { return static_cast<double>(i) / rate; }
};

double Note(int semitonesFromA4) {
    return 440.0 * std::pow(2.0, semitonesFromA4 / 12.0);
}

// Attack and release ramps, silent outside [start, start + length).
double Envelope(double t, double start, double length, double attack, double release) {
    const double u = t - start;
    if (u < 0 || u >= length) return 0.0;
    const double a = attack > 0 ? std::min(1.0, u / attack) : 1.0;
    const double r = release > 0 ? std::min(1.0, (length - u) / release) : 1.0;
    return a * r;
}

double Triangle(double phase) {
    return 2.0 / kPi * std::asin(std::sin(phase));
}

// A softened square: odd harmonics, falling off.
double Bright(double phase) {
    return std::sin(phase) + std::sin(3 * phase) / 3.0 * 0.6 + std::sin(5 * phase) / 5.0 * 0.3;
}

// Noise for the knocks, from a fixed seed so every run writes the same files.
struct Noise {
    uint32_t seed = 12345;
    double operator()() {
        seed = seed * 1664525u + 1013904223u;
        return static_cast<double>(seed >> 8) / static_cast<double>(1u << 24) * 2.0 - 1.0;
    }
};

Sound Coin() {
    Sound snd(22050, 0.25);
    const struct {
        double start, length, freq;
    } notes[] = {{0.0, 0.07, Note(14)}, {0.06, 0.19, Note(19)}};  // B5, E6
    for (size_t i = 0; i < snd.s.size(); ++i)
        for (auto& n : notes) {
            const double u = snd.t(i) - n.start;
            const double e =
                Envelope(snd.t(i), n.start, n.length, 0.003, 0.02) * std::exp(-u * 9.0);
            snd.s[i] += 0.45 * e * Bright(2 * kPi * n.freq * u);
        }
    return snd;
}

Sound Build() {
    Sound snd(22050, 0.45);
    Noise noise;
    double low = 0.0;
    for (size_t i = 0; i < snd.s.size(); ++i)
        for (double start : {0.0, 0.15, 0.3}) {
            const double u = snd.t(i) - start;
            if (u < 0 || u > 0.12) continue;
            low += (noise() - low) * 0.25;  // a dull thud rather than hiss
            const double thump = std::sin(2 * kPi * (110.0 - 200.0 * u) * u) * std::exp(-u * 40.0);
            snd.s[i] += 0.5 * thump + 0.35 * low * std::exp(-u * 60.0);
        }
    return snd;
}

Sound Click() {
    Sound snd(22050, 0.04);
    for (size_t i = 0; i < snd.s.size(); ++i) {
        const double t = snd.t(i);
        snd.s[i] = 0.5 * std::sin(2 * kPi * 1800.0 * t) * std::exp(-t * 120.0) *
                   Envelope(t, 0, 0.04, 0.001, 0.005);
    }
    return snd;
}

Sound Music() {
    // 120 beats a minute, eight beats: C, Am, F, G, two beats each. Every note fades in and out
    // inside the loop, so the end joins the start without a click.
    Sound snd(16000, 4.0);
    const int chords[4][3] = {{3, 7, 10}, {0, 3, 7}, {-4, 0, 3}, {-2, 2, 5}};  // from A4
    const int roots[4] = {-21, -24, -28, -26};                                 // C3 A2 F2 G2
    const int tune[16] = {15, 12, 10, 12, 15, 19, 17, 15, 12, 10, 8, 10, 14, 12, 10, 7};
    for (size_t i = 0; i < snd.s.size(); ++i) {
        const double t = snd.t(i);
        double v = 0.0;
        for (int c = 0; c < 4; ++c) {
            const double start = c * 1.0;
            const double pad = Envelope(t, start, 1.0, 0.08, 0.2);
            if (pad > 0)
                for (int k = 0; k < 3; ++k)
                    v += 0.07 * pad * Triangle(2 * kPi * Note(chords[c][k]) * (t - start));
            for (int beat = 0; beat < 2; ++beat) {
                const double bs = start + beat * 0.5;
                const double be = Envelope(t, bs, 0.45, 0.01, 0.1) * std::exp(-(t - bs) * 3.0);
                if (be > 0) v += 0.22 * be * std::sin(2 * kPi * Note(roots[c]) * (t - bs));
            }
        }
        for (int n = 0; n < 16; ++n) {
            const double ns = n * 0.25;
            const double e = Envelope(t, ns, 0.22, 0.005, 0.06) * std::exp(-(t - ns) * 6.0);
            if (e > 0) v += 0.12 * e * Bright(2 * kPi * Note(tune[n]) * (t - ns));
        }
        snd.s[i] = v;
    }
    return snd;
}

void Put16(std::ofstream& f, uint16_t v) {
    f.put(static_cast<char>(v & 0xff)).put(static_cast<char>(v >> 8));
}
void Put32(std::ofstream& f, uint32_t v) {
    Put16(f, static_cast<uint16_t>(v & 0xffff));
    Put16(f, static_cast<uint16_t>(v >> 16));
}

bool Write(const std::string& path, const Sound& snd) {
    std::ofstream f(path, std::ios::binary);
    if (!f) return false;
    const uint32_t data = static_cast<uint32_t>(snd.s.size() * 2);
    f.write("RIFF", 4);
    Put32(f, 36 + data);
    f.write("WAVEfmt ", 8);
    Put32(f, 16);
    Put16(f, 1);  // PCM
    Put16(f, 1);  // mono
    Put32(f, static_cast<uint32_t>(snd.rate));
    Put32(f, static_cast<uint32_t>(snd.rate * 2));
    Put16(f, 2);
    Put16(f, 16);
    f.write("data", 4);
    Put32(f, data);
    for (double v : snd.s) {
        const double c = std::max(-1.0, std::min(1.0, v));
        Put16(f, static_cast<uint16_t>(static_cast<int16_t>(std::lround(c * 32767.0))));
    }
    return static_cast<bool>(f);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: soundgen <output folder>\n");
        return 2;
    }
    const std::string dir = argv[1];
    const struct {
        const char* name;
        Sound (*make)();
    } sounds[] = {{"coin", Coin}, {"build", Build}, {"click", Click}, {"bgm", Music}};
    for (auto& s : sounds) {
        const std::string path = dir + "/" + s.name + ".wav";
        if (!Write(path, s.make())) {
            std::fprintf(stderr, "soundgen: cannot write %s\n", path.c_str());
            return 1;
        }
        std::printf("%s\n", path.c_str());
    }
    return 0;
}
