/*
 * Turns quads, rounded rectangles and fans into vertices of the ImGui draw list it is given. The
 * constructor pushes a base texture that the destructor pops; in between, the painter keeps at
 * most one further texture and one clip rect of its own on the list's stacks, noted by two flags.
 * The shape methods drop colours with zero alpha and then switch the texture they need.
 */
#include "engine/ui/UiPainter.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/SpriteRegistry.h"
#include "engine/ui/UiAtlas.h"

namespace eng::ui {

UiPainter::UiPainter(ImDrawList& list, const UiAtlas& atlas, SpriteRegistry& sprites)
    : m_list(list), m_atlas(atlas), m_sprites(sprites), m_baseTexture(atlas.TextureId()) {
    // Solid shapes sample the atlas's white pixel, so the atlas is the base texture.
    m_list.PushTextureID(m_baseTexture);
}

// Pops in reverse order of pushing: an extra texture lies above the base one, so it has to go
// first.
UiPainter::~UiPainter() {
    SetClip(nullptr);
    if (m_texturePushed) m_list.PopTextureID();
    m_list.PopTextureID();
}

ImTextureID UiPainter::atlasTexture() const {
    return m_atlas.TextureId();
}

ImU32 UiPainter::Pack(const glm::vec4& c) {
    // Adding 0.5 rounds to the nearest step instead of down: 0.5 gives 127.5 + 0.5 = 128.
    auto ch = [](float v) { return static_cast<ImU32>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
    return IM_COL32(ch(c.x), ch(c.y), ch(c.z), ch(c.w));
}

void UiPainter::SetClip(const Rect* clip) {
    if (!clip && !m_clipPushed) return;
    if (clip && m_clipPushed && clip->min == m_clip.min && clip->max == m_clip.max) return;
    // The old rect goes before the new one is pushed, because the push intersects with the clip on
    // top of the stack; otherwise the new area would be cut by the previous one.
    if (m_clipPushed) {
        m_list.PopClipRect();
        m_clipPushed = false;
    }
    if (clip) {
        m_list.PushClipRect({clip->min.x, clip->min.y}, {clip->max.x, clip->max.y}, true);
        m_clip = *clip;
        m_clipPushed = true;
    }
}

void UiPainter::SetTexture(ImTextureID tex) {
    if (tex == m_list._CmdHeader.TextureId) return;
    if (m_texturePushed) {
        m_list.PopTextureID();
        m_texturePushed = false;
    }
    if (tex != m_baseTexture) {
        m_list.PushTextureID(tex);
        m_texturePushed = true;
    }
}

void UiPainter::FillQuad(const glm::vec2 q[4], ImU32 col) {
    if ((col & IM_COL32_A_MASK) == 0) return;
    SetTexture(m_baseTexture);
    ImVec2 pts[4] = {{q[0].x, q[0].y}, {q[1].x, q[1].y}, {q[2].x, q[2].y}, {q[3].x, q[3].y}};
    // The anti-aliasing fringe wants clockwise points on screen (y down).
    const float area = (pts[1].x - pts[0].x) * (pts[2].y - pts[0].y) -
                       (pts[2].x - pts[0].x) * (pts[1].y - pts[0].y);
    // Swapping two opposite corners reverses the winding but keeps the outline: (0,0), (0,10),
    // (10,10), (10,0) has area -100 and becomes (0,0), (10,0), (10,10), (0,10).
    if (area < 0) std::swap(pts[1], pts[3]);
    m_list.AddConvexPolyFilled(pts, 4, col);
}

void UiPainter::FillRoundRect(glm::vec2 min, glm::vec2 max, float rounding, ImU32 col) {
    if ((col & IM_COL32_A_MASK) == 0) return;
    SetTexture(m_baseTexture);
    m_list.AddRectFilled({min.x, min.y}, {max.x, max.y}, col, rounding);
}

void UiPainter::TexturedQuad(const glm::vec2 q[4], const glm::vec2 uv[4], ImU32 col,
                             ImTextureID tex) {
    if ((col & IM_COL32_A_MASK) == 0) return;
    SetTexture(tex);
    m_list.PrimReserve(6, 4);
    m_list.PrimQuadUV({q[0].x, q[0].y}, {q[1].x, q[1].y}, {q[2].x, q[2].y}, {q[3].x, q[3].y},
                      {uv[0].x, uv[0].y}, {uv[1].x, uv[1].y}, {uv[2].x, uv[2].y},
                      {uv[3].x, uv[3].y}, col);
}

void UiPainter::Fan(const glm::vec2* pts, const glm::vec2* uvs, int count, ImU32 col,
                    ImTextureID tex) {
    if (count < 3 || (col & IM_COL32_A_MASK) == 0) return;
    SetTexture(tex ? tex : m_baseTexture);
    const ImVec2 white = m_atlas.WhiteUv();
    const int tris = count - 2;
    m_list.PrimReserve(tris * 3, count);
    // Read after PrimReserve, which may restart the index count for a large list, and before the
    // vertices advance it. Five points give the triangles 0-1-2, 0-2-3 and 0-3-4, so a full circle
    // must repeat its first rim point at the end.
    const ImDrawIdx base = static_cast<ImDrawIdx>(m_list._VtxCurrentIdx);
    for (int i = 0; i < count; ++i)
        m_list.PrimWriteVtx({pts[i].x, pts[i].y}, tex && uvs ? ImVec2(uvs[i].x, uvs[i].y) : white,
                            col);
    for (int i = 0; i < tris; ++i) {
        m_list.PrimWriteIdx(base);
        m_list.PrimWriteIdx(static_cast<ImDrawIdx>(base + i + 1));
        m_list.PrimWriteIdx(static_cast<ImDrawIdx>(base + i + 2));
    }
}

}  // namespace eng::ui
