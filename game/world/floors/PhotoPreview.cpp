/*
 * Draws the photo print in screen space with ImGui, working outwards from the placement's centre.
 * Border, corner radius and outline are all derived from the half width, so the frame keeps its
 * proportions as the panel scales.
 */
#include "world/floors/PhotoPreview.h"

#include <imgui.h>

#include <cstdint>

#include "engine/render/Color.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/GameObject.h"

void PhotoPreview::Paint(ImDrawList& list, const eng::WorldUiPlacement& at) const {
    const float scale = gameObject() ? gameObject()->lossyScale().x : 1.0f;
    // At 20 points per unit and scale 1, half is 26: the print is 52 points wide and the side
    // border 2.08.
    const glm::vec2 half = m_size * at.pointsPerUnit * scale * 0.5f;
    if (half.x < 2.0f) return;
    const ImVec2 a(at.centre.x - half.x, at.centre.y - half.y);
    const ImVec2 b(at.centre.x + half.x, at.centre.y + half.y);
    // A white print with a border, the picture inset.
    list.AddRectFilled(a, b, eng::PackColor({1.0f, 1.0f, 1.0f, 1.0f}), half.x * 0.04f);
    const float border = half.x * 0.08f;
    const ImVec2 ia(a.x + border, a.y + border);
    const ImVec2 ib(b.x - border, b.y - border * 2.5f);
    const uint32_t tex = m_texture ? m_texture->textureId() : 0;
    // V runs from 1 to 0, which flips the picture vertically.
    if (tex != 0)
        list.AddImage(reinterpret_cast<ImTextureID>(static_cast<intptr_t>(tex)), ia, ib,
                      ImVec2(0, 1), ImVec2(1, 0));
    else
        list.AddRectFilled(ia, ib, eng::PackColor({0.75f, 0.75f, 0.78f, 1.0f}));
    list.AddRect(a, b, eng::PackColor({0.2f, 0.15f, 0.2f, 0.6f}), half.x * 0.04f, 0,
                 std::max(1.0f, border * 0.15f));
}
