#include "engine/render/RenderTexture.h"

#include <algorithm>

namespace eng {

// Sizes are kept within what every GLES 3 device supports.
RenderTexture::RenderTexture(int width, int height)
    : m_width(std::clamp(width, 1, 2048)), m_height(std::clamp(height, 1, 2048)) {}

}  // namespace eng
