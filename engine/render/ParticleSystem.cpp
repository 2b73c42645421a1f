/*
 * Works out a particle effect for a given moment from its settings, its seed and the times of Play
 * and Stop. Configure lays a preset and then single keys over the current settings and passes the
 * result through SetSettings, which clamps it. Play, Stop and Clear change only a flag and two
 * times. ForEachAlive turns those into a walk over the living particles, and Collect and
 * AliveCount are callbacks on that walk. Each particle has its own number sequence, so the order
 * of draws is part of how an effect looks.
 */
#include "engine/render/ParticleSystem.h"

#include <glm/gtc/constants.hpp>

#include <algorithm>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/render/Color.h"
#include "engine/scene/GameObject.h"

namespace eng {
namespace {

// Scrambles 64 bits so that neighbouring inputs, such as consecutive particle indices, give
// unrelated results. Unsigned overflow wraps by definition, so the same key gives the same value
// everywhere.
uint64_t Mix(uint64_t x) {
    x += 0x9E3779B97F4A7C15ull;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
    return x ^ (x >> 31);
}

// Uniform numbers in [0, 1) drawn from one particle's key.
class Draws {
  public:
    explicit Draws(uint64_t key) : m_state(key) {}
    float Next() {
        m_state = Mix(m_state);
        // The top 24 bits fit a float exactly, so the largest result is 16777215 / 16777216 and
        // rounding can't push it up to 1.
        return static_cast<float>(m_state >> 40) / 16777216.0f;
    }

  private:
    uint64_t m_state;
};

double Now() {
    return Engine::Get().Time().time;
}

// A single number sets both ends. When the key is missing or malformed, lo and hi stay untouched,
// so callers can ignore the result and keep their earlier values. The order isn't checked, as a
// size may well run from large to small.
bool Pair(const nlohmann::json& s, const char* key, float& lo, float& hi) {
    auto it = s.find(key);
    if (it == s.end()) return false;
    if (it->is_number()) {
        lo = hi = it->get<float>();
        return true;
    }
    if (it->is_array() && it->size() == 2 && (*it)[0].is_number() && (*it)[1].is_number()) {
        lo = (*it)[0].get<float>();
        hi = (*it)[1].get<float>();
        return true;
    }
    Log::Warning("particles: {} {} is not a number or a [from, to] pair", key, it->dump());
    return false;
}

}  // namespace

bool ParticleSettings::Preset(std::string_view name, ParticleSettings& out) {
    // Starts from the defaults, so a preset also resets the fields it doesn't name. The caller's
    // settings are written only once the name is known.
    ParticleSettings p;
    if (name == "flash") {
        // The camera flash: one white glow that swells and is gone in a quarter second.
        p.duration = 0.25f;
        p.burst = 1;
        p.lifetimeMin = p.lifetimeMax = 0.25f;
        p.speedMin = p.speedMax = 0.0f;
        p.sizeStart = 0.6f;
        p.sizeEnd = 5.0f;
        p.colorStart = {1.0f, 1.0f, 0.95f, 1.0f};
        p.colorEnd = {1.0f, 1.0f, 1.0f, 0.0f};
    } else if (name == "smoke") {
        // A puff while clothes change: grey, rising, spreading.
        p.duration = 0.5f;
        // Together with the burst, one run makes 6 + 15 puffs: births come every 1/30 s from 0,
        // and the one due at exactly 0.5 s is left out.
        p.rate = 30.0f;
        p.burst = 6;
        p.lifetimeMin = 0.8f;
        p.lifetimeMax = 1.4f;
        p.speedMin = 0.4f;
        p.speedMax = 1.2f;
        p.spread = 70.0f;
        p.radius = 0.3f;
        p.gravity = {0.0f, 0.8f, 0.0f};
        p.drag = 2.0f;
        p.sizeStart = 0.35f;
        p.sizeEnd = 1.3f;
        p.colorStart = {0.85f, 0.85f, 0.88f, 0.7f};
        p.colorEnd = {0.95f, 0.95f, 0.97f, 0.0f};
        p.blend = ParticleBlend::Alpha;
    } else if (name == "sparkles") {
        // A steady glitter around an object that wants attention.
        p.loop = true;
        p.duration = 1.0f;
        // With a mean lifetime of 0.9 s, about 14 * 0.9 = 13 stars are alive at a time.
        p.rate = 14.0f;
        p.lifetimeMin = 0.6f;
        p.lifetimeMax = 1.2f;
        p.speedMin = 0.1f;
        p.speedMax = 0.5f;
        p.radius = 0.6f;
        p.sizeStart = 0.22f;
        p.sizeEnd = 0.0f;
        p.colorStart = {1.0f, 0.95f, 0.6f, 1.0f};
        p.colorEnd = {1.0f, 0.8f, 0.4f, 0.0f};
        p.shape = ParticleShape::Star;
    } else if (name == "burst") {
        // An upgrade: golden stars thrown up and falling back.
        p.duration = 1.0f;
        p.burst = 40;
        p.lifetimeMin = 0.7f;
        p.lifetimeMax = 1.1f;
        p.speedMin = 3.0f;
        p.speedMax = 6.0f;
        p.spread = 60.0f;
        p.radius = 0.2f;
        p.gravity = {0.0f, -7.0f, 0.0f};
        p.drag = 0.8f;
        p.sizeStart = 0.3f;
        p.sizeEnd = 0.08f;
        p.colorStart = {1.0f, 0.9f, 0.35f, 1.0f};
        p.colorEnd = {1.0f, 0.5f, 0.15f, 0.0f};
        p.shape = ParticleShape::Star;
    } else {
        return false;
    }
    out = p;
    return true;
}

// The limits keep the later arithmetic valid: ForEachAlive divides by duration, Collect divides by
// a lifetime, and maxParticles bounds both emission loops.
void ParticleSystem::SetSettings(const ParticleSettings& s) {
    m_settings = s;
    m_settings.duration = std::max(m_settings.duration, 0.01f);
    m_settings.rate = std::max(m_settings.rate, 0.0f);
    m_settings.burst = std::max(m_settings.burst, 0);
    m_settings.lifetimeMin = std::max(m_settings.lifetimeMin, 0.01f);
    // Runs after the minimum is clamped, so a reversed pair such as [2, 1] becomes [2, 2].
    m_settings.lifetimeMax = std::max(m_settings.lifetimeMax, m_settings.lifetimeMin);
    m_settings.maxParticles = std::clamp(m_settings.maxParticles, 1, 10000);
    m_settings.spread = std::clamp(m_settings.spread, 0.0f, 180.0f);
    m_settings.drag = std::max(m_settings.drag, 0.0f);
}

void ParticleSystem::Play() {
    m_playing = true;
    m_start = Now();
    // A stop time left from an earlier run would lie before the new start and cut off emission.
    m_stop = -1.0;
}

void ParticleSystem::Stop() {
    // A second Stop keeps the first time; moving it later would bring back particles for the gap
    // between the two calls.
    if (m_playing && m_stop < 0) m_stop = Now();
}

void ParticleSystem::Clear() {
    // No particle is stored, so clearing the flag is enough to make ForEachAlive yield nothing.
    m_playing = false;
    m_stop = -1.0;
}

// Uses the longest possible lifetime, so it can stay true a little after the last particle has
// gone. The "burst" preset counts as playing for 1.0 + 1.1 = 2.1 s, though its stars are all born
// at 0.
bool ParticleSystem::isPlaying() const {
    if (!m_playing) return false;
    const double t = Now();
    const double lifeMax = m_settings.lifetimeMax;
    if (m_stop >= 0) return t - m_stop < lifeMax;
    return m_settings.loop || t - m_start < m_settings.duration + lifeMax;
}

// Calls fn(draws, age, life) for each living particle, bursts first and then the steady stream,
// oldest births first within each. Once maxParticles is reached the walk ends, so the later births
// are the ones dropped.
template <typename Fn>
void ParticleSystem::ForEachAlive(double now, Fn&& fn) const {
    if (!m_playing) return;
    const ParticleSettings& s = m_settings;
    const double t = now - m_start;
    if (t < 0) return;
    // Measured from the start of the run, like t. A looping effect has no end until Stop gives it
    // one.
    double emitEnd = s.loop ? std::numeric_limits<double>::infinity() : s.duration;
    if (m_stop >= 0) emitEnd = std::min(emitEnd, m_stop - m_start);
    const double lifeMax = s.lifetimeMax;
    const uint64_t seed = Mix(m_seed);
    int count = 0;

    auto emit = [&](uint64_t key, double born) {
        const double age = t - born;
        if (age < 0) return;
        Draws d(key);
        // The lifetime takes the first draw, before fn sees the sequence, so counting and drawing
        // agree on who is alive. Dead particles return before the count and don't use up the
        // limit.
        const float life = s.lifetimeMin + (s.lifetimeMax - s.lifetimeMin) * d.Next();
        if (age >= life) return;
        fn(d, static_cast<float>(age), life);
        ++count;
    };

    if (s.burst > 0) {
        const double period = s.duration;
        const auto lastCycle = static_cast<int64_t>(s.loop ? std::floor(t / period) : 0);
        // Skips cycles too old to have survivors. With a looping period of 1, lifeMax 2.5 and t =
        // 10.2, floor(7.7) gives cycle 7, so cycles 7 to 10 are visited. Without looping, the
        // first cycle passes 0 when all are dead and the loop is skipped.
        const auto firstCycle =
            std::max<int64_t>(0, static_cast<int64_t>(std::floor((t - lifeMax) / period)));
        for (int64_t c = firstCycle; c <= lastCycle && count < s.maxParticles; ++c) {
            const double born = static_cast<double>(c) * period;
            // Cycle 0 is exempt, so Play followed by Stop at the same instant still shows its
            // burst.
            if (c > 0 && born >= emitEnd) break;
            for (int b = 0; b < s.burst && count < s.maxParticles; ++b)
                emit(seed ^ Mix(static_cast<uint64_t>(c) * 0x100000001b3ull +
                                static_cast<uint64_t>(b)),
                     born);
        }
    }
    if (s.rate > 0) {
        const double until = std::min(t, emitEnd);
        // Particle k is born at k / rate, so the oldest possible survivor can be found directly.
        // At rate 14, lifeMax 1.2 and t = 10, ceil(123.2) = 124, and the loop covers 124 to 140
        // however long the effect has run.
        const auto first =
            std::max<int64_t>(0, static_cast<int64_t>(std::ceil((t - lifeMax) * s.rate)));
        for (int64_t k = first; count < s.maxParticles; ++k) {
            const double born = static_cast<double>(k) / s.rate;
            if (born > until || (born >= emitEnd && k > 0)) break;
            // The complement keeps stream particle 0 from sharing a key with the first burst
            // particle, which would give both the same random numbers.
            emit(seed ^ Mix(~static_cast<uint64_t>(k)), born);
        }
    }
}

// Draws are taken in a fixed order: speed, direction, start point, twinkle. Inserting or moving
// one changes the look of existing effects.
void ParticleSystem::Collect(double now, const glm::mat4& world,
                             std::vector<ParticleInstance>& out) const {
    const ParticleSettings& s = m_settings;
    const float cosSpread = std::cos(glm::radians(s.spread));
    ForEachAlive(now, [&](Draws& d, float age, float life) {
        const float speed = s.speedMin + (s.speedMax - s.speedMin) * d.Next();
        // An even draw of the cosine, not of the angle, spreads directions evenly over the cone
        // instead of crowding them at its axis. A spread of 60 degrees gives cosines from 0.5 to
        // 1; 180 gives the whole sphere.
        const float cosT = 1.0f - d.Next() * (1.0f - cosSpread);
        // Rounding can take the difference just below zero, where the square root would be NaN.
        const float sinT = std::sqrt(std::max(0.0f, 1.0f - cosT * cosT));
        const float phi = glm::two_pi<float>() * d.Next();
        const glm::vec3 dir(sinT * std::cos(phi), cosT, sinT * std::sin(phi));
        glm::vec3 start(0.0f);
        if (s.radius > 0) {
            const float z = 2.0f * d.Next() - 1.0f;
            const float a = glm::two_pi<float>() * d.Next();
            const float rr = std::sqrt(std::max(0.0f, 1.0f - z * z));
            // The cube root fills the sphere evenly by volume: the inner half of the radius holds
            // an eighth of the space, and a draw of 0.125 maps to 0.5.
            start =
                glm::vec3(rr * std::cos(a), z, rr * std::sin(a)) * (s.radius * std::cbrt(d.Next()));
        }
        // Distance under exponentially falling speed, which levels off at speed / drag: smoke at
        // 1.2 with drag 2 never gets beyond 0.6. Zero drag needs its own branch to avoid dividing
        // by zero.
        const float travelled =
            s.drag > 0 ? speed * (1.0f - std::exp(-s.drag * age)) / s.drag : speed * age;
        const glm::vec3 local = start + dir * travelled;
        ParticleInstance p;
        // Gravity is added after the transform, so it acts along world axes however the emitter is
        // turned. The rest uses the current transform, so living particles move with the emitter.
        p.position = glm::vec3(world * glm::vec4(local, 1.0f)) + 0.5f * s.gravity * age * age;
        const float f = age / life;
        p.size = s.sizeStart + (s.sizeEnd - s.sizeStart) * f;
        p.color = s.colorStart + (s.colorEnd - s.colorStart) * f;
        // The factor swings between 0.3 and 1, with a phase of its own for each star so they don't
        // blink together.
        if (s.shape == ParticleShape::Star)  // stars twinkle
            p.color.w *= 0.65f + 0.35f * std::sin(age * 18.0f + d.Next() * glm::two_pi<float>());
        p.shape = static_cast<float>(s.shape);
        out.push_back(p);
    });
}

size_t ParticleSystem::AliveCount(double now) const {
    size_t n = 0;
    ForEachAlive(now, [&n](Draws&, float, float) { ++n; });
    return n;
}

void ParticleSystem::Configure(const nlohmann::json& j) {
    const std::string owner = gameObject() ? gameObject()->name() : std::string("ParticleSystem");
    ParticleSettings s = m_settings;
    // Applied before the other keys so that they can override it. An unknown name leaves the
    // current settings as the base, and the remaining keys still count.
    if (auto it = j.find("preset"); it != j.end()) {
        if (!it->is_string() || !ParticleSettings::Preset(it->get<std::string>(), s))
            Log::Warning("{}: unknown particle preset {}", owner, it->dump());
    }
    s.loop = j.value("loop", s.loop);
    s.duration = j.value("duration", s.duration);
    s.rate = j.value("rate", s.rate);
    s.burst = j.value("burst", s.burst);
    Pair(j, "lifetime", s.lifetimeMin, s.lifetimeMax);
    Pair(j, "speed", s.speedMin, s.speedMax);
    Pair(j, "size", s.sizeStart, s.sizeEnd);
    s.spread = j.value("spread", s.spread);
    s.radius = j.value("radius", s.radius);
    s.drag = j.value("drag", s.drag);
    if (auto it = j.find("gravity"); it != j.end()) {
        if (it->is_array() && it->size() == 3 && (*it)[0].is_number() && (*it)[1].is_number() &&
            (*it)[2].is_number())
            s.gravity = {(*it)[0].get<float>(), (*it)[1].get<float>(), (*it)[2].get<float>()};
        else
            Log::Warning("{}: particle gravity {} is not [x, y, z]", owner, it->dump());
    }
    s.colorStart = ColorSetting(j, "colorStart", s.colorStart, owner);
    s.colorEnd = ColorSetting(j, "colorEnd", s.colorEnd, owner);
    if (auto it = j.find("shape"); it != j.end()) {
        // A value that is not a string matches no name, so it ends in the warning with the shape
        // unchanged.
        const std::string v = it->is_string() ? it->get<std::string>() : std::string();
        if (v == "soft")
            s.shape = ParticleShape::Soft;
        else if (v == "star")
            s.shape = ParticleShape::Star;
        else if (v == "ring")
            s.shape = ParticleShape::Ring;
        else
            Log::Warning("{}: particle shape {} is not soft, star or ring", owner, it->dump());
    }
    if (auto it = j.find("blend"); it != j.end()) {
        const std::string v = it->is_string() ? it->get<std::string>() : std::string();
        if (v == "additive")
            s.blend = ParticleBlend::Additive;
        else if (v == "alpha")
            s.blend = ParticleBlend::Alpha;
        else
            Log::Warning("{}: particle blend {} is not additive or alpha", owner, it->dump());
    }
    s.maxParticles = j.value("maxParticles", s.maxParticles);
    SetSettings(s);
    m_playOnAwake = j.value("playOnAwake", m_playOnAwake);
    // Comes after SetSettings so the run starts with the new values. With the flag set, each
    // Configure restarts the effect; otherwise a running effect carries on under the new settings.
    if (m_playOnAwake) Play();
}

// Play and stop times are not copied: the target begins its own run if the flag is set. It shares
// the seed, so with equal settings both show the same pattern.
void ParticleSystem::CopyTo(Component& target) const {
    auto& t = static_cast<ParticleSystem&>(target);
    t.m_settings = m_settings;
    t.m_seed = m_seed;
    t.m_playOnAwake = m_playOnAwake;
    if (m_playOnAwake) t.Play();
}

}  // namespace eng
