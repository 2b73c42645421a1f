/*
 * Draws a progress value as a rounded bar or as a ring, centred on the screen point it is given.
 * Sizes are kept in world units and multiplied by pointsPerUnit on each Paint, so the drawing
 * scales with the view. Configure reads the settings from JSON, and CopyTo carries them to another
 * bar.
 */
#include "engine/render/WorldBar.h"

#include <imgui.h>

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/base/Log.h"
#include "engine/render/Color.h"
#include "engine/scene/GameObject.h"

namespace eng {

// Infinity and NaN become 0. std::clamp alone would let NaN through, as comparisons with it are
// false.
void WorldBar::SetFill(float f) {
    m_fill = std::isfinite(f) ? std::clamp(f, 0.0f, 1.0f) : 0.0f;
}

void WorldBar::PaintRing(ImDrawList& list, const WorldUiPlacement& at) const {
    // r runs along the middle of the stroke, so the outer edge matches the full diameter. At 100
    // points per unit, size (1.2, 0.18) gives thickness 18, r 51 and an outer radius of 60.
    const float thick = m_size.y * at.pointsPerUnit;
    const float r = (m_size.x * at.pointsPerUnit - thick) * 0.5f;
    if (r < 2.0f || thick < 0.5f) return;
    const ImVec2 c(at.centre.x, at.centre.y);
    constexpr float kTop = -1.5707963f, kTurn = 6.2831853f;
    const int segments = std::clamp(static_cast<int>(r), 16, 64);
    list.AddCircle(c, r, PackColor(m_backColor), segments, thick);
    if (m_fill > 0) {
        // Screen y points down, so growing angles run clockwise: a fill of 0.25 ends at three
        // o'clock. The thinner stroke leaves the back colour visible on both sides.
        list.PathArcTo(c, r, kTop, kTop + kTurn * m_fill,
                       std::max(2, static_cast<int>(static_cast<float>(segments) * m_fill)));
        list.PathStroke(PackColor(m_fillColor), 0, thick * 0.75f);
    }
}

void WorldBar::Paint(ImDrawList& list, const WorldUiPlacement& at) const {
    if (m_shape == Shape::Ring) {
        PaintRing(list, at);
        return;
    }
    const glm::vec2 half = m_size * at.pointsPerUnit * 0.5f;
    if (half.x < 1.0f || half.y < 0.5f) return;
    const ImVec2 a(at.centre.x - half.x, at.centre.y - half.y);
    const ImVec2 b(at.centre.x + half.x, at.centre.y + half.y);
    const float round = half.y;
    // For a bar 120 by 18 points the border is 2.25, and a fill of 0.5 is 57.75 points wide within
    // the inset 115.5.
    const float border = std::max(1.0f, half.y * 0.25f);
    list.AddRectFilled(a, b, PackColor(m_backColor), round);
    if (m_fill > 0) {
        const ImVec2 fa(a.x + border, a.y + border);
        const ImVec2 fb(fa.x + (b.x - a.x - 2 * border) * m_fill, b.y - border);
        if (fb.x > fa.x) list.AddRectFilled(fa, fb, PackColor(m_fillColor), round - border);
    }
    list.AddRect(a, b, PackColor(m_borderColor), round, 0, border);
}

// Absent keys keep their current values. A fill that is not a number is ignored silently, while a
// bad size or shape logs a warning.
void WorldBar::Configure(const nlohmann::json& s) {
    WorldUiElement::Configure(s);
    const std::string owner = gameObject() ? gameObject()->name() : std::string("WorldBar");
    if (auto it = s.find("fill"); it != s.end() && it->is_number()) SetFill(it->get<float>());
    if (auto it = s.find("size"); it != s.end()) {
        if (it->is_array() && it->size() == 2 && (*it)[0].is_number() && (*it)[1].is_number())
            m_size = {(*it)[0].get<float>(), (*it)[1].get<float>()};
        else
            Log::Warning("{}: bar size {} is not [width, height]", owner, it->dump());
    }
    if (auto it = s.find("shape"); it != s.end()) {
        const std::string v = it->is_string() ? it->get<std::string>() : std::string();
        if (v == "bar")
            m_shape = Shape::Bar;
        else if (v == "ring")
            m_shape = Shape::Ring;
        else
            Log::Warning("{}: bar shape {} is not bar or ring", owner, it->dump());
    }
    m_fillColor = ColorSetting(s, "fillColor", m_fillColor, owner);
    m_backColor = ColorSetting(s, "backColor", m_backColor, owner);
    m_borderColor = ColorSetting(s, "borderColor", m_borderColor, owner);
}

// The target must be a WorldBar, because the cast is unchecked. A new setting has to be added here
// to be copied.
void WorldBar::CopyTo(Component& target) const {
    WorldUiElement::CopyTo(target);
    auto& t = static_cast<WorldBar&>(target);
    t.m_shape = m_shape;
    t.m_fill = m_fill;
    t.m_size = m_size;
    t.m_fillColor = m_fillColor;
    t.m_backColor = m_backColor;
    t.m_borderColor = m_borderColor;
}

}  // namespace eng
