#pragma once
// Camera-facing particles, computed from the time since Play(): each particle's start, path and
// looks follow from its index, so nothing is stepped per frame and a replay looks the same.
// Presets give the game's effects; any field can be overridden:
//   {"type": "ParticleSystem", "preset": "flash" | "smoke" | "sparkles" | "burst",
//    "playOnAwake": false, "loop": false, "duration": 1, "rate": 0, "burst": 30,
//    "lifetime": [0.5, 1], "speed": [1, 3], "spread": 180, "radius": 0, "gravity": [0,-6,0],
//    "drag": 0, "size": [0.2, 0], "colorStart": "#FFFFFF", "colorEnd": "#FFFFFF00",
//    "shape": "soft" | "star" | "ring", "blend": "additive" | "alpha", "maxParticles": 500}
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"

namespace eng {

enum class ParticleShape : uint8_t { Soft, Star, Ring };
enum class ParticleBlend : uint8_t { Additive, Alpha };

struct ParticleSettings {
    float duration = 1.0f;  // seconds of emission per cycle
    bool loop = false;
    float rate = 0.0f;  // particles per second while emitting
    int burst = 0;      // particles at the start of every cycle
    float lifetimeMin = 1.0f, lifetimeMax = 1.0f;
    float speedMin = 1.0f, speedMax = 1.0f;
    float spread = 180.0f;  // half-angle of the emission cone around the object's +y, degrees
    float radius = 0.0f;    // particles start anywhere inside this sphere
    glm::vec3 gravity{0.0f};
    float drag = 0.0f;  // speed lost per second, proportionally
    float sizeStart = 0.2f, sizeEnd = 0.2f;
    glm::vec4 colorStart{1.0f}, colorEnd{1.0f, 1.0f, 1.0f, 0.0f};
    ParticleShape shape = ParticleShape::Soft;
    ParticleBlend blend = ParticleBlend::Additive;
    int maxParticles = 500;

    // false for an unknown name
    static bool Preset(std::string_view name, ParticleSettings& out);
};

struct ParticleInstance {
    glm::vec3 position;
    float size;
    glm::vec4 color;
    float shape;  // ParticleShape as a number, for the shader
};

class ParticleSystem : public Component {
  public:
    ParticleSettings& settings() { return m_settings; }
    const ParticleSettings& settings() const { return m_settings; }
    void SetSettings(const ParticleSettings& s);

    // Starts from nothing (a running effect restarts).
    void Play();
    // Stops emitting; living particles fade out as usual.
    void Stop();
    // Stops and removes every particle at once.
    void Clear();
    bool isPlaying() const;
    void SetSeed(uint32_t seed) { m_seed = seed; }

    // Appends the living particles at scaled time `now` for an emitter placed by `world`.
    void Collect(double now, const glm::mat4& world, std::vector<ParticleInstance>& out) const;
    // Living particles now (for tests and the developer console).
    size_t AliveCount(double now) const;

    void Configure(const nlohmann::json& settings) override;
    bool ConfigKeys(std::vector<std::string_view>& out) const override {
        out.insert(out.end(), {"preset", "loop", "duration", "rate", "burst", "lifetime", "speed",
                               "size", "spread", "radius", "drag", "gravity", "colorStart",
                               "colorEnd", "shape", "blend", "maxParticles", "playOnAwake"});
        return true;
    }
    void CopyTo(Component& target) const override;

  private:
    template <typename Fn>
    void ForEachAlive(double now, Fn&& fn) const;

    ParticleSettings m_settings;
    bool m_playing = false;
    double m_start = 0.0;
    double m_stop = -1.0;  // emission stopped at this time, or < 0
    uint32_t m_seed = 1;
    bool m_playOnAwake = false;
};

}  // namespace eng
