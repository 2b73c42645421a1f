#pragma once
// The photo a floor's preview camera took, shown over the preview panel as a small framed
// print; it grows and shrinks with the panel's scale.
#include <glm/vec2.hpp>

#include <memory>

#include "engine/render/WorldUiElement.h"

namespace eng {
class RenderTexture;
}

class PhotoPreview : public eng::WorldUiElement {
  public:
    void SetTexture(std::shared_ptr<eng::RenderTexture> t) { m_texture = std::move(t); }
    void Paint(ImDrawList& list, const eng::WorldUiPlacement& at) const override;

  private:
    std::shared_ptr<eng::RenderTexture> m_texture;
    glm::vec2 m_size{2.6f, 2.6f};  // world units at scale 1: readable at the default zoom
};
