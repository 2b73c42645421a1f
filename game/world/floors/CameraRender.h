#pragma once
// The photo floor's preview camera: kept off so it draws only when asked, into its own
// texture (the photo the preview panel shows).
#include <cstdint>
#include <memory>

#include "engine/scene/Component.h"

namespace eng {
class Camera;
class RenderTexture;
}  // namespace eng

class CameraRender : public eng::Component {
  public:
    static constexpr int kSize = 256;

    void Awake() override;
    // One picture now (drawn with the next frame).
    void RenderOnce();

    const std::shared_ptr<eng::RenderTexture>& Texture() const { return m_texture; }
    int renderRequests() const { return m_requests; }

  private:
    eng::Camera* Cam();

    std::shared_ptr<eng::RenderTexture> m_texture;
    int m_requests = 0;
};
