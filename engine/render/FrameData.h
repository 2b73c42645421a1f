#pragma once
// What one frame draws, built on the CPU from the scene and handed to the GL renderer: per camera,
// the mesh instances grouped by mesh, see-through ones sorted back to front, particles and the
// world-space interface elements placed on screen.
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <array>
#include <memory>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/PrimitiveMesh.h"
#include "engine/render/WorldUiElement.h"

namespace eng {

// Laid out as the shader's per-instance attributes.
struct MeshInstance {
    glm::mat4 model;
    glm::vec4 color;
    glm::vec4 params;  // x: unlit (0/1); yzw: 1 / scale^2 per axis, to carry normals
};

struct TransparentMesh {
    PrimitiveType mesh;
    MeshInstance instance;
    float distance;
    MeshDetail detail = MeshDetail::Full;
};

struct LightData {
    glm::vec4 position;  // xyz: direction the light travels (w 0) or position (w 1)
    glm::vec4 color;     // rgb: colour x intensity; a: range of a point light
};

struct WorldUiItem {
    const WorldUiElement* element;
    WorldUiPlacement placement;
};

struct CameraPass {
    const Camera* camera = nullptr;
    std::shared_ptr<RenderTexture> target;  // empty: the screen
    glm::ivec2 size{1, 1};                  // pixels
    glm::mat4 view{1.0f};
    glm::mat4 projection{1.0f};
    glm::vec3 eye{0.0f};
    CameraClear clear = CameraClear::Color;
    glm::vec4 background{0.0f};
    std::array<std::vector<MeshInstance>, kPrimitiveCount> opaque;
    std::array<std::vector<MeshInstance>, kPrimitiveCount> opaqueCoarse;  // small on screen
    std::vector<TransparentMesh> transparent;
    std::vector<ParticleInstance> additive;
    std::vector<ParticleInstance> blended;
    std::vector<WorldUiItem> worldUi;  // screen passes only, far to near

    void Reset();
    size_t MeshCount() const;
};

struct FrameData {
    std::vector<CameraPass> passes;  // only the first passCount are in use; the rest keep memory
    size_t passCount = 0;
    std::array<LightData, Light::kMaxLights> lights{};
    int lightCount = 0;
    glm::vec3 ambientSky{0.0f};
    glm::vec3 ambientGround{0.0f};

    CameraPass& AddPass();
    const CameraPass* FirstScreenPass() const;
};

}  // namespace eng
