#pragma once
// The engine sample's scene: a lit studio room of primitives with moving figures, particles,
// world-space bars, labels and markers, and a preview camera that renders into a texture.
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <memory>
#include <string>
#include <vector>

namespace eng {
class Camera;
class GameObject;
class ParticleSystem;
class RenderTexture;
class Scene;
class WorldBar;
class WorldLabel;
}  // namespace eng

// A spot the sample can check in its own screenshot: a world point that must show this colour.
struct SampleProbe {
    std::string name;
    glm::vec3 world;
    glm::vec4 color;
    float tolerance;    // per channel, 0..1
    float screenShift;  // then this many world units to the right on screen (at its distance)
};

class SampleRoom {
  public:
    void Build(eng::Scene& scene);
    // Moves the figures, fills the bar, fires the effects; t is scaled seconds since start.
    void Animate(double t);

    eng::Camera* mainCamera() const { return m_camera; }
    const std::shared_ptr<eng::RenderTexture>& preview() const { return m_preview; }
    std::vector<SampleProbe> Probes() const;
    // The developer console's cheat: more cash on the floating label.
    void AddCash(int amount);
    void PlayBurst();

  private:
    eng::GameObject* Add(eng::Scene& scene, const char* name, const char* mesh, glm::vec3 pos,
                         glm::vec3 scale, const char* color, eng::GameObject* parent = nullptr,
                         glm::vec3 euler = glm::vec3(0.0f));

    eng::Camera* m_camera = nullptr;
    eng::Camera* m_previewCamera = nullptr;
    std::shared_ptr<eng::RenderTexture> m_preview;
    eng::GameObject* m_bride = nullptr;
    eng::GameObject* m_groom = nullptr;
    eng::GameObject* m_ringDisplay = nullptr;
    eng::GameObject* m_ball = nullptr;
    eng::GameObject* m_sign = nullptr;
    eng::WorldBar* m_bar = nullptr;
    eng::WorldLabel* m_cashLabel = nullptr;
    eng::GameObject* m_cashLabelObject = nullptr;
    eng::ParticleSystem* m_flash = nullptr;
    eng::ParticleSystem* m_smoke = nullptr;
    eng::ParticleSystem* m_burst = nullptr;
    double m_nextFlash = 0.3;
    double m_nextSmoke = 0.2;
    double m_nextBurst = 0.1;
    double m_nextPreview = 0.0;
    int m_cash = 120;
};
