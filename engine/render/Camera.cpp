/*
 * Turns a camera's settings and its object's pose into view and projection matrices, and converts
 * between world points and screen pixels. The aspect ratio is not stored: it follows from the size
 * of the target texture or the screen at each call, and the overloads that take a size serve
 * callers that draw at another one. The screen-to-world methods work from the field of view
 * instead of inverting the matrices, so a change to the projection has to be made in both places.
 */
#include "engine/render/Camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/Screen.h"
#include "engine/render/Color.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace eng {

// The limits keep tan(fov / 2) finite and above zero; the projection and the screen conversions
// depend on both.
void Camera::SetFieldOfView(float degrees) {
    m_fov = std::clamp(degrees, 1.0f, 179.0f);
}

// Near is settled first because far is measured against it: (5, 2) becomes near 5 and far 5.001,
// so the depth range is not empty.
void Camera::SetClipPlanes(float nearPlane, float farPlane) {
    m_near = std::max(nearPlane, 0.001f);
    m_far = std::max(farPlane, m_near + 0.001f);
}

bool Camera::isActiveAndEnabled() const {
    return enabled() && gameObject() && gameObject()->activeInHierarchy();
}

glm::vec2 Camera::pixelSize() const {
    if (m_target)
        return {static_cast<float>(m_target->width()), static_cast<float>(m_target->height())};
    return Engine::Get().System<Screen>().size();
}

float Camera::aspect() const {
    const glm::vec2 s = pixelSize();
    return s.y > 0 ? s.x / s.y : 1.0f;
}

// The inverse of the object's pose: move by minus its position, then turn by the conjugate, which
// undoes a unit quaternion. The object's scale plays no part.
glm::mat4 Camera::worldToCameraMatrix() const {
    if (!gameObject()) return glm::mat4(1.0f);
    const glm::quat r = gameObject()->rotation();
    return glm::mat4_cast(glm::conjugate(r)) *
           glm::translate(glm::mat4(1.0f), -gameObject()->position());
}

glm::mat4 Camera::projectionMatrix() const {
    return projectionMatrix(aspect());
}

glm::mat4 Camera::projectionMatrix(float a) const {
    // The world is left-handed with the camera looking along +z; the LH projection maps that
    // straight to OpenGL's clip space (near to -1, far to +1).
    return glm::perspectiveLH_NO(glm::radians(m_fov), a > 0 ? a : 1.0f, m_near, m_far);
}

glm::vec3 Camera::WorldToScreenPoint(const glm::vec3& world) const {
    return WorldToScreenPoint(world, pixelSize());
}

glm::vec3 Camera::WorldToScreenPoint(const glm::vec3& world, const glm::vec2& size) const {
    const glm::vec4 view = worldToCameraMatrix() * glm::vec4(world, 1.0f);
    const glm::vec4 clip = projectionMatrix(size.x / std::max(size.y, 1.0f)) * view;
    // clip.w is the depth in front of the camera, so a point in the camera's own plane would
    // divide by zero. Behind the camera w is negative and x and y come out mirrored; callers have
    // to check the sign of z.
    const float w = std::abs(clip.w) > 1e-6f ? clip.w : 1e-6f;
    return {(clip.x / w * 0.5f + 0.5f) * size.x, (clip.y / w * 0.5f + 0.5f) * size.y, view.z};
}

glm::vec3 Camera::ScreenToWorldPoint(const glm::vec3& screen) const {
    const glm::vec2 size = pixelSize();
    // Undoes WorldToScreenPoint: at depth z half the view's height is z * tan(fov / 2), and half
    // its width is that times the aspect. At 90 degrees on a square target, the right edge at z 10
    // gives a local x of 10.
    const float t = std::tan(glm::radians(m_fov) * 0.5f);
    const float a = size.x / std::max(size.y, 1.0f);
    const float nx = screen.x / std::max(size.x, 1.0f) * 2.0f - 1.0f;
    const float ny = screen.y / std::max(size.y, 1.0f) * 2.0f - 1.0f;
    const glm::vec3 local(nx * t * a * screen.z, ny * t * screen.z, screen.z);
    if (!gameObject()) return local;
    return gameObject()->position() + gameObject()->rotation() * local;
}

Ray Camera::ScreenPointToRay(const glm::vec2& point) const {
    return ScreenPointToRay(point, pixelSize());
}

Ray Camera::ScreenPointToRay(const glm::vec2& point, const glm::vec2& size) const {
    const float t = std::tan(glm::radians(m_fov) * 0.5f);
    const float a = size.x / std::max(size.y, 1.0f);
    const float nx = point.x / std::max(size.x, 1.0f) * 2.0f - 1.0f;
    const float ny = point.y / std::max(size.y, 1.0f) * 2.0f - 1.0f;
    const glm::vec3 dirLocal(nx * t * a, ny * t, 1.0f);
    glm::vec3 pos(0.0f);
    glm::quat rot(1, 0, 0, 0);
    if (gameObject()) {
        pos = gameObject()->position();
        rot = gameObject()->rotation();
    }
    Ray r;
    // dirLocal has z 1, so multiplying it by m_near lands exactly on the near plane. Normalising
    // it before this step would put the origin short of the plane away from the screen's centre.
    r.origin = pos + rot * (dirLocal * m_near);
    r.direction = glm::normalize(rot * dirLocal);
    return r;
}

float Camera::WorldUnitsPerPixel(float distance, float screenHeight) const {
    // The view's height at that distance shared among the pixels: 90 degrees, distance 10 and 1000
    // pixels give 20 / 1000 = 0.02 units.
    return 2.0f * distance * std::tan(glm::radians(m_fov) * 0.5f) / std::max(screenHeight, 1.0f);
}

Camera* Camera::main() {
    Camera* best = nullptr;
    for (Camera* c : Engine::Get().GetScene().FindObjectsOfType<Camera>()) {
        if (!c->enabled() || c->m_target) continue;
        // Strictly less, so among cameras of equal depth the first one found wins.
        if (!best || c->m_depth < best->m_depth) best = c;
    }
    return best;
}

void Camera::Configure(const nlohmann::json& s) {
    const std::string owner = gameObject() ? gameObject()->name() : std::string("Camera");
    if (auto it = s.find("fieldOfView"); it != s.end() && it->is_number())
        SetFieldOfView(it->get<float>());
    // The current values are the defaults, so settings that name only one plane keep the other,
    // and the pair is clamped again together.
    SetClipPlanes(s.value("near", m_near), s.value("far", m_far));
    if (auto it = s.find("depth"); it != s.end() && it->is_number_integer())
        m_depth = it->get<int>();
    if (auto it = s.find("clear"); it != s.end()) {
        // A value that is not a string becomes empty text, which matches no name: it ends in the
        // warning and the old mode stays.
        const std::string v = it->is_string() ? it->get<std::string>() : std::string();
        if (v == "color")
            m_clear = CameraClear::Color;
        else if (v == "depth")
            m_clear = CameraClear::Depth;
        else if (v == "nothing")
            m_clear = CameraClear::Nothing;
        else
            Log::Warning("{}: camera clear {} is not color, depth or nothing", owner, it->dump());
    }
    m_background = ColorSetting(s, "background", m_background, owner);
    if (auto it = s.find("cullingMask"); it != s.end()) {
        if (it->is_number_unsigned() || it->is_number_integer()) {
            // Read as 64 bits and then cut to 32, so both -1 and 4294967295 select all layers.
            m_mask = static_cast<uint32_t>(it->get<int64_t>());
        } else if (it->is_array()) {
            // A list replaces the mask instead of adding to it: layers 0 and 5 give 1 + 32 = 33,
            // and an empty list sees nothing.
            m_mask = 0;
            for (auto& l : *it) {
                // Stays -1 for an entry of the wrong type, or a name when there is no object to
                // look it up through, and so reaches the warning.
                int layer = -1;
                if (l.is_number_integer())
                    layer = l.get<int>();
                else if (l.is_string() && gameObject())
                    layer = gameObject()->scene()->LayerFromName(l.get<std::string>());
                if (layer >= 0 && layer < 32)
                    m_mask |= 1u << layer;
                else
                    Log::Warning("{}: culling mask entry {} is not a layer", owner, l.dump());
            }
        } else {
            Log::Warning("{}: culling mask {} is not a list of layers", owner, it->dump());
        }
    }
}

void Camera::CopyTo(Component& target) const {
    // The target has to be a Camera, as the cast is unchecked. Both cameras then share one render
    // texture; a pending render request is not copied.
    auto& t = static_cast<Camera&>(target);
    t.m_fov = m_fov;
    t.m_near = m_near;
    t.m_far = m_far;
    t.m_mask = m_mask;
    t.m_depth = m_depth;
    t.m_clear = m_clear;
    t.m_background = m_background;
    t.m_target = m_target;
}

}  // namespace eng
