#include "engine/render/FrameBuilder.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <cmath>

#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace eng {
namespace {

glm::mat4 LocalMatrix(const GameObject& o) {
    // Scaling the rotation's columns and setting the fourth to the position equals translate *
    // rotate * scale without the matrix products.
    glm::mat4 m = glm::mat4_cast(o.localRotation());
    const glm::vec3& s = o.localScale();
    m[0] *= s.x;
    m[1] *= s.y;
    m[2] *= s.z;
    m[3] = glm::vec4(o.localPosition(), 1.0f);
    return m;
}

// Planes of the view volume from a view-projection matrix (Gribb and Hartmann), normalised.
std::array<glm::vec4, 6> FrustumPlanes(const glm::mat4& vp) {
    // glm stores columns, so the transpose makes t[i] row i. The planes' normals point into the
    // volume, and unit normals make the dot product in SphereVisible a true distance to compare
    // with a radius.
    const glm::mat4 t = glm::transpose(vp);
    std::array<glm::vec4, 6> p = {t[3] + t[0], t[3] - t[0], t[3] + t[1],
                                  t[3] - t[1], t[3] + t[2], t[3] - t[2]};
    for (auto& plane : p)
        plane /= glm::length(glm::vec3(plane));
    return p;
}

// Bounding radius on screen, in pixels, below which a mesh is drawn coarse: there the coarse
// outline stays within about half a pixel of the full one. Rounded boxes round only their
// edges, so their coarse build holds up larger.
float CoarseBelowPixels(PrimitiveType t) {
    switch (t) {
        case PrimitiveType::RoundedBox:
            return 24.0f;
        case PrimitiveType::Arch:
        case PrimitiveType::Heart:
            return 14.0f;
        default:
            return 9.0f;
    }
}

bool SphereVisible(const std::array<glm::vec4, 6>& planes, const glm::vec3& c, float r) {
    // Rejects only a sphere wholly behind one plane. One near a corner may pass while out of view,
    // which costs a draw but loses nothing visible.
    for (const auto& p : planes)
        if (glm::dot(glm::vec3(p), c) + p.w < -r) return false;
    return true;
}

}  // namespace

void FrameBuilder::Gather(GameObject& obj, const glm::mat4& parentWorld, bool active) {
    // An inactive parent switches off its whole subtree, yet the walk goes on below it, since a
    // camera there may have been asked to render once.
    active = active && obj.activeSelf();
    const glm::mat4 world = parentWorld * LocalMatrix(obj);
    for (Component* c : obj.components()) {
        if (auto* cam = dynamic_cast<Camera*>(c)) {
            // Inactive cameras draw only when asked to.
            if ((active && cam->enabled()) || cam->renderRequested()) m_cameras.push_back(cam);
            continue;
        }
        if (!active || !c->enabled()) continue;
        if (dynamic_cast<MeshRenderer*>(c)) {
            m_meshes.push_back({&obj, world, obj.layer()});
        } else if (dynamic_cast<ParticleSystem*>(c)) {
            m_particles.push_back({&obj, world, obj.layer()});
        } else if (dynamic_cast<WorldUiElement*>(c)) {
            m_worldUi.push_back({&obj, world, obj.layer()});
        } else if (auto* light = dynamic_cast<Light*>(c)) {
            // Further lights are dropped in walk order; this bound also keeps Build inside the
            // fixed lights array. Both light lists grow together because Build pairs them by
            // index.
            if (m_lights.size() < Light::kMaxLights) {
                m_lights.push_back(light);
                m_lightWorld.push_back(world);
            }
        }
    }
    for (GameObject* ch : obj.children())
        Gather(*ch, world, active);
}

void FrameBuilder::Build(Scene& scene, const RenderSettings& settings, const FrameInput& input,
                         FrameData& out) {
    m_meshes.clear();
    m_particles.clear();
    m_worldUi.clear();
    m_cameras.clear();
    m_lights.clear();
    m_lightWorld.clear();
    for (GameObject* root : scene.roots())
        Gather(*root, glm::mat4(1.0f), true);

    out.passCount = 0;
    out.ambientSky = settings.ambientSky;
    out.ambientGround = settings.ambientGround;
    out.lightCount = 0;
    for (size_t i = 0; i < m_lights.size(); ++i) {
        const Light& l = *m_lights[i];
        LightData& d = out.lights[static_cast<size_t>(out.lightCount++)];
        const glm::vec3 rgb = glm::vec3(l.color()) * l.intensity();
        // Column 2 is the object's +z in world space, normalised because it carries the scale;
        // column 3 is its position. The w of 0 or 1 tells the two kinds apart.
        if (l.kind() == LightKind::Directional)
            d.position = glm::vec4(glm::normalize(glm::vec3(m_lightWorld[i][2])), 0.0f);
        else
            d.position = glm::vec4(glm::vec3(m_lightWorld[i][3]), 1.0f);
        d.color = glm::vec4(rgb, l.range());
    }
    // With no light gathered, the default one from the settings takes the first slot, so
    // lightCount is at least 1.
    if (out.lightCount == 0) {
        out.lights[0] = {glm::vec4(glm::normalize(settings.defaultLightDirection), 0.0f),
                         glm::vec4(settings.defaultLightColor, 0.0f)};
        out.lightCount = 1;
    }

    // The partition has to follow the sort, and be stable, to keep depth order within each group:
    // screen 0, texture 1, screen 2 become texture 1, screen 0, screen 2.
    std::stable_sort(m_cameras.begin(), m_cameras.end(),
                     [](const Camera* a, const Camera* b) { return a->depth() < b->depth(); });
    // Texture cameras first, so a screen pass can show this frame's picture.
    std::stable_partition(m_cameras.begin(), m_cameras.end(),
                          [](const Camera* c) { return c->targetTexture() != nullptr; });
    for (Camera* cam : m_cameras) {
        // Cleared for enabled cameras too, so a request does not linger and draw an extra frame
        // after the camera is disabled.
        cam->TakeRenderRequest();
        CameraPass& pass = out.AddPass();
        pass.camera = cam;
        pass.target = cam->targetTexture();
        // The screen counts as at least 1 by 1, which keeps the aspect division below from
        // dividing by zero.
        pass.size = pass.target ? glm::ivec2(pass.target->width(), pass.target->height())
                                : glm::max(input.screenSize, glm::ivec2(1));
        pass.view = cam->worldToCameraMatrix();
        pass.projection = cam->projectionMatrix(static_cast<float>(pass.size.x) /
                                                static_cast<float>(pass.size.y));
        pass.eye = cam->gameObject()->position();
        pass.clear = cam->clearFlags();
        pass.background = cam->backgroundColor();
        FillPass(pass, input);
    }
}

void FrameBuilder::FillPass(CameraPass& pass, const FrameInput& input) {
    const Camera& cam = *pass.camera;
    const glm::mat4 viewProj = pass.projection * pass.view;
    const auto planes = FrustumPlanes(viewProj);
    const glm::vec3 forward = glm::vec3(glm::transpose(pass.view)[2]);
    const glm::vec2 size(pass.size);

    for (const Drawable& d : m_meshes) {
        if (!cam.Sees(d.layer)) continue;
        const glm::vec3 centre(d.world[3]);
        const glm::vec3 s2(glm::dot(glm::vec3(d.world[0]), glm::vec3(d.world[0])),
                           glm::dot(glm::vec3(d.world[1]), glm::vec3(d.world[1])),
                           glm::dot(glm::vec3(d.world[2]), glm::vec3(d.world[2])));
        // The unit cube's half-diagonal bounds every built-in mesh.
        const float radius = 0.867f * std::sqrt(std::max({s2.x, s2.y, s2.z}));
        if (!SphereVisible(planes, centre, radius)) continue;
        auto* mr = d.object->GetComponent<MeshRenderer>();
        const float distance = glm::dot(centre - pass.eye, forward);
        MeshDetail detail = MeshDetail::Full;
        if (distance > cam.nearClipPlane() && PrimitiveMesh::HasCoarse(mr->mesh()) &&
            radius < CoarseBelowPixels(mr->mesh()) * cam.WorldUnitsPerPixel(distance, size.y))
            detail = MeshDetail::Coarse;
        MeshInstance inst;
        inst.model = d.world;
        inst.color = mr->color();
        inst.params = glm::vec4(mr->unlit() ? 1.0f : 0.0f, s2.x > 0 ? 1.0f / s2.x : 0.0f,
                                s2.y > 0 ? 1.0f / s2.y : 0.0f, s2.z > 0 ? 1.0f / s2.z : 0.0f);
        if (inst.color.w < 0.999f)
            pass.transparent.push_back({mr->mesh(), inst, distance, detail});
        else if (detail == MeshDetail::Coarse)
            pass.opaqueCoarse[static_cast<size_t>(mr->mesh())].push_back(inst);
        else
            pass.opaque[static_cast<size_t>(mr->mesh())].push_back(inst);
    }
    std::sort(
        pass.transparent.begin(), pass.transparent.end(),
        [](const TransparentMesh& a, const TransparentMesh& b) { return a.distance > b.distance; });

    for (const Drawable& d : m_particles) {
        if (!cam.Sees(d.layer)) continue;
        auto* ps = d.object->GetComponent<ParticleSystem>();
        auto& list = ps->settings().blend == ParticleBlend::Additive ? pass.additive : pass.blended;
        ps->Collect(input.time, d.world, list);
    }

    if (pass.target) return;
    const float scale = input.pixelScale > 0 ? input.pixelScale : 1.0f;
    for (const Drawable& d : m_worldUi) {
        if (!cam.Sees(d.layer)) continue;
        for (Component* c : d.object->components()) {
            auto* e = dynamic_cast<WorldUiElement*>(c);
            if (!e || !e->enabled()) continue;
            const glm::vec3 at = glm::vec3(d.world[3]) + e->offset();
            const glm::vec4 clip = viewProj * glm::vec4(at, 1.0f);
            const float distance = glm::dot(at - pass.eye, forward);
            if (distance <= cam.nearClipPlane() || clip.w <= 0) continue;
            const glm::vec2 ndc = glm::vec2(clip) / clip.w;
            if (std::abs(ndc.x) > 1.5f || std::abs(ndc.y) > 1.5f) continue;
            WorldUiPlacement p;
            p.pointsPerUnit = 1.0f / cam.WorldUnitsPerPixel(distance, size.y) / scale;
            p.centre = {(ndc.x * 0.5f + 0.5f) * size.x / scale + e->lift().x * p.pointsPerUnit,
                        (0.5f - ndc.y * 0.5f) * size.y / scale - e->lift().y * p.pointsPerUnit};
            p.distance = distance;
            p.time = input.unscaledTime;
            pass.worldUi.push_back({e, p});
        }
    }
    // Far first; the pieces of one marker share a distance and go by their order (a rounding
    // of a millimetre keeps them together however the anchor's matrix was multiplied).
    std::stable_sort(pass.worldUi.begin(), pass.worldUi.end(),
                     [](const WorldUiItem& a, const WorldUiItem& b) {
                         const float da = std::round(a.placement.distance * 1000.0f);
                         const float db = std::round(b.placement.distance * 1000.0f);
                         if (da != db) return da > db;
                         return a.element->order() < b.element->order();
                     });
}

}  // namespace eng
