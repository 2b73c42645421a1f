/*
 * Prepares a switched-off camera with its own texture in Awake and draws into it on each
 * RenderOnce call.
 */
#include "world/floors/CameraRender.h"

#include "engine/base/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/GameObject.h"

eng::Camera* CameraRender::Cam() {
    return gameObject() ? gameObject()->GetComponent<eng::Camera>() : nullptr;
}

void CameraRender::Awake() {
    // Created once and kept, so holders of the shared texture stay valid when Awake runs again.
    if (!m_texture) m_texture = std::make_shared<eng::RenderTexture>(kSize, kSize);
    eng::Camera* cam = Cam();
    if (!cam) return;
    // Off, so that it draws only on request, never as a second view of the studio.
    cam->SetEnabled(false);
    cam->SetTargetTexture(m_texture);
}

void CameraRender::RenderOnce() {
    eng::Camera* cam = Cam();
    if (!cam) {
        eng::Log::Warning("preview camera {} has no Camera; no photo is drawn",
                          gameObject() ? gameObject()->Path() : std::string("?"));
        return;
    }
    // Covers a camera that has no target yet; without one the picture would not land in m_texture.
    if (!cam->targetTexture()) Awake();
    ++m_requests;
    cam->Render();
}
