#pragma once
// Walks the scene once per frame and fills FrameData for every camera that draws: enabled
// cameras on active objects, and any camera asked to Render() once (active or not).
#include <glm/vec2.hpp>

#include <vector>

#include "engine/render/FrameData.h"

namespace eng {

class GameObject;
class RenderSettings;
class Scene;

struct FrameInput {
    glm::ivec2 screenSize{1280, 720};  // pixels
    float pixelScale = 1.0f;           // pixels per ImGui point
    double time = 0.0;                 // scaled seconds (particles)
    double unscaledTime = 0.0;         // real seconds (interface looks)
};

class FrameBuilder {
  public:
    void Build(Scene& scene, const RenderSettings& settings, const FrameInput& input,
               FrameData& out);

  private:
    struct Drawable {
        GameObject* object;
        glm::mat4 world;
        int layer;
    };
    void Gather(GameObject& obj, const glm::mat4& parentWorld, bool active);
    void FillPass(CameraPass& pass, const FrameInput& input);

    std::vector<Drawable> m_meshes;
    std::vector<Drawable> m_particles;
    std::vector<Drawable> m_worldUi;
    std::vector<Camera*> m_cameras;
    std::vector<const Light*> m_lights;
    std::vector<glm::mat4> m_lightWorld;
};

}  // namespace eng
