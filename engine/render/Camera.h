#pragma once
// A perspective camera on its object: looks along the object's +z, y up. It draws the active
// objects whose layer is in its culling mask, to the screen or into a RenderTexture.
//   {"type": "Camera", "fieldOfView": 40, "near": 0.3, "far": 500, "depth": 0,
//    "clear": "color" | "depth" | "nothing", "background": "#RRGGBB",
//    "cullingMask": ["Default", "WorldUI"] (layer names or numbers; absent = all)}
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <cstdint>
#include <memory>
#include <utility>

#include "engine/render/Ray.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/Component.h"

namespace eng {

enum class CameraClear { Color, Depth, Nothing };

class Camera : public Component {
  public:
    static constexpr uint32_t kEverything = 0xFFFFFFFFu;

    float fieldOfView() const { return m_fov; }  // vertical, degrees
    void SetFieldOfView(float degrees);
    float nearClipPlane() const { return m_near; }
    float farClipPlane() const { return m_far; }
    void SetClipPlanes(float nearPlane, float farPlane);
    uint32_t cullingMask() const { return m_mask; }
    void SetCullingMask(uint32_t mask) { m_mask = mask; }
    bool Sees(int layer) const { return layer >= 0 && layer < 32 && (m_mask >> layer & 1u) != 0; }
    // Cameras draw in increasing depth order; later ones draw over earlier ones.
    int depth() const { return m_depth; }
    void SetDepth(int d) { m_depth = d; }
    CameraClear clearFlags() const { return m_clear; }
    void SetClearFlags(CameraClear c) { m_clear = c; }
    const glm::vec4& backgroundColor() const { return m_background; }
    void SetBackgroundColor(const glm::vec4& c) { m_background = c; }

    const std::shared_ptr<RenderTexture>& targetTexture() const { return m_target; }
    void SetTargetTexture(std::shared_ptr<RenderTexture> t) { m_target = std::move(t); }

    // Draw once in the coming frame, even while the camera is disabled.
    void Render() { m_renderRequested = true; }
    bool renderRequested() const { return m_renderRequested; }
    // The renderer takes the request when it draws the frame.
    bool TakeRenderRequest() { return std::exchange(m_renderRequested, false); }
    // Drawn every frame: enabled on an active object.
    bool isActiveAndEnabled() const;

    // Pixel size of what it draws into: the target texture, else the screen.
    glm::vec2 pixelSize() const;
    float aspect() const;

    glm::mat4 worldToCameraMatrix() const;  // left-handed view space: x right, y up, z forward
    glm::mat4 projectionMatrix() const;     // to OpenGL clip space
    glm::mat4 projectionMatrix(float aspect) const;

    // Screen point: pixels from the bottom-left; z is the distance in front of the camera
    // (negative behind it).
    glm::vec3 WorldToScreenPoint(const glm::vec3& world) const;
    glm::vec3 WorldToScreenPoint(const glm::vec3& world, const glm::vec2& screenSize) const;
    // The point screen.xy at screen.z in front of the camera.
    glm::vec3 ScreenToWorldPoint(const glm::vec3& screen) const;
    // From the near plane through the screen point.
    Ray ScreenPointToRay(const glm::vec2& point) const;
    Ray ScreenPointToRay(const glm::vec2& point, const glm::vec2& screenSize) const;

    // World units one pixel spans at the given distance in front of the camera.
    float WorldUnitsPerPixel(float distance, float screenHeight) const;

    // The camera that draws the player's view: enabled, on an active object, drawing to the
    // screen, lowest depth first. nullptr when there is none.
    static Camera* main();

    void Configure(const nlohmann::json& settings) override;
    bool ConfigKeys(std::vector<std::string_view>& out) const override {
        out.insert(out.end(),
                   {"fieldOfView", "near", "far", "depth", "clear", "background", "cullingMask"});
        return true;
    }
    void CopyTo(Component& target) const override;

  private:
    float m_fov = 60.0f;
    float m_near = 0.3f;
    float m_far = 1000.0f;
    uint32_t m_mask = kEverything;
    int m_depth = 0;
    CameraClear m_clear = CameraClear::Color;
    glm::vec4 m_background{0.19f, 0.3f, 0.47f, 1.0f};
    std::shared_ptr<RenderTexture> m_target;
    bool m_renderRequested = false;
};

}  // namespace eng
