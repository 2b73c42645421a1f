#pragma once
// Emits UI shapes into a Dear ImGui draw list (draw-list coordinates: points from the top-left).
// Keeps texture and clip changes to a minimum: most of a canvas draws from the UI atlas.
#include <imgui.h>

#include <glm/glm.hpp>

#include "engine/ui/Affine2.h"

namespace eng::ui {

class UiAtlas;
class SpriteRegistry;

class UiPainter {
  public:
    UiPainter(ImDrawList& list, const UiAtlas& atlas, SpriteRegistry& sprites);
    ~UiPainter();
    UiPainter(const UiPainter&) = delete;
    UiPainter& operator=(const UiPainter&) = delete;

    ImDrawList& list() { return m_list; }
    const UiAtlas& atlas() const { return m_atlas; }
    SpriteRegistry& sprites() { return m_sprites; }
    ImTextureID atlasTexture() const;

    static ImU32 Pack(const glm::vec4& c);

    // Clip to a rect in draw-list coordinates (none: the whole list).
    void SetClip(const Rect* clip);
    void SetTexture(ImTextureID tex);

    // Convex quad, any winding, untextured; anti-aliased edges.
    void FillQuad(const glm::vec2 q[4], ImU32 col);
    // Axis-aligned rounded rectangle.
    void FillRoundRect(glm::vec2 min, glm::vec2 max, float rounding, ImU32 col);
    void TexturedQuad(const glm::vec2 q[4], const glm::vec2 uv[4], ImU32 col, ImTextureID tex);
    // Triangle fan: pts[0] is the centre. Textured when tex is set, else solid.
    void Fan(const glm::vec2* pts, const glm::vec2* uvs, int count, ImU32 col, ImTextureID tex);

  private:
    ImDrawList& m_list;
    const UiAtlas& m_atlas;
    SpriteRegistry& m_sprites;
    ImTextureID m_baseTexture;
    bool m_texturePushed = false;
    bool m_clipPushed = false;
    Rect m_clip;
};

// What a graphic needs to paint itself.
struct PaintContext {
    UiPainter& painter;
    Affine2 toList;    // element space -> draw-list coordinates
    float alpha;       // fade groups
    float pixelScale;  // screen pixels per element unit
};

}  // namespace eng::ui
