#pragma once
// An offscreen colour target a camera can render into (a photo floor's preview). The renderer
// makes the GPU objects on first use and frees them once the last owner lets go.
#include <cstdint>
#include <memory>

namespace eng {

class RenderTexture {
  public:
    RenderTexture(int width, int height);

    int width() const { return m_width; }
    int height() const { return m_height; }
    // GL texture name, 0 until the renderer has drawn into it once. For ImGui images use
    // uv0 (0, 1) and uv1 (1, 0): rows are stored bottom-up.
    uint32_t textureId() const { return m_texture; }
    // How many times a camera has rendered into it.
    uint64_t renderCount() const { return m_renders; }

  private:
    friend class Renderer;
    int m_width;
    int m_height;
    uint32_t m_texture = 0;
    uint32_t m_framebuffer = 0;
    uint32_t m_depth = 0;
    uint64_t m_renders = 0;
};

}  // namespace eng
