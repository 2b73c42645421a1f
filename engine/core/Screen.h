#pragma once
// The size of the screen the game draws to, in pixels. A windowed host keeps it up to date
// (resizes, high-DPI scale); headless runs keep the size they were given.
#include <glm/vec2.hpp>

#include "engine/core/Engine.h"

namespace eng {

enum class ScreenOrientation { Landscape, Portrait };

class Screen : public EngineSystem {
  public:
    int width() const { return m_width; }
    int height() const { return m_height; }
    glm::vec2 size() const { return {static_cast<float>(m_width), static_cast<float>(m_height)}; }
    // Drawable pixels per window point (2 on a typical high-DPI display).
    float pixelScale() const { return m_pixelScale; }
    ScreenOrientation orientation() const {
        return m_height > m_width ? ScreenOrientation::Portrait : ScreenOrientation::Landscape;
    }
    float aspect() const {
        return m_height > 0 ? static_cast<float>(m_width) / static_cast<float>(m_height) : 1.0f;
    }

    void SetSize(int width, int height, float pixelScale = 1.0f) {
        m_width = width > 0 ? width : 1;
        m_height = height > 0 ? height : 1;
        m_pixelScale = pixelScale > 0 ? pixelScale : 1.0f;
    }

  private:
    int m_width = 1280;
    int m_height = 720;
    float m_pixelScale = 1.0f;
};

}  // namespace eng
