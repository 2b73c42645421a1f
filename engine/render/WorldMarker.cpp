/*
 * Draws a marker as flat ImGui shapes and reads its look from JSON settings. Paint takes a
 * placement that is already worked out for the frame, turns world sizes into screen points with
 * pointsPerUnit, and adds a sine swing to the height. Configure and CopyTo both run the base class
 * first, then deal with the marker's own shape, size, colour and swing.
 */
#include "engine/render/WorldMarker.h"

#include <imgui.h>

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/base/Log.h"
#include "engine/render/Color.h"
#include "engine/scene/GameObject.h"

namespace eng {

void WorldMarker::Paint(ImDrawList& list, const WorldUiPlacement& at) const {
    // A size of 0.6 at 40 points per unit gives s = 24 and r = 12. Below 2 points nothing is
    // drawn.
    const float s = m_size * at.pointsPerUnit;
    if (s < 2.0f) return;
    // The swing goes m_bob units each way and repeats about every 1.57 seconds (2 pi / 4). Screen
    // y grows downwards, so a positive bob is subtracted to move up.
    const float bob = m_bob * at.pointsPerUnit * static_cast<float>(std::sin(at.time * 4.0));
    const ImVec2 c(at.centre.x, at.centre.y - bob);
    const ImU32 col = PackColor(m_color);
    const ImU32 white = IM_COL32(255, 255, 255, 255);
    const ImU32 shade = IM_COL32(0, 0, 0, 90);
    const float r = s * 0.5f;
    switch (m_shape) {
        case MarkerShape::Circle:
            list.AddCircleFilled(c, r, col, 32);
            list.AddCircle(c, r, white, 32, std::max(1.0f, r * 0.15f));
            break;
        case MarkerShape::Pin: {
            // A round head over a point that touches the anchor.
            const ImVec2 head(c.x, c.y - s * 0.9f);
            // The triangle goes first so that the head covers its flat edge. With s = 24 the
            // head's centre is 21.6 points above the tip and the edge 16.8 above it.
            list.AddTriangleFilled(ImVec2(head.x - r * 0.8f, head.y + r * 0.4f),
                                   ImVec2(head.x + r * 0.8f, head.y + r * 0.4f), c, col);
            list.AddCircleFilled(head, r, col, 32);
            list.AddCircleFilled(head, r * 0.45f, white, 24);
            list.AddCircle(head, r, shade, 32, std::max(1.0f, r * 0.1f));
            break;
        }
        case MarkerShape::Arrow: {
            const float w = r * 0.45f;
            // The shaft ends at 0.5 s above the tip and the arrowhead starts at 0.55 s, so they
            // overlap and leave no gap.
            list.AddRectFilled(ImVec2(c.x - w, c.y - s * 1.3f), ImVec2(c.x + w, c.y - s * 0.5f),
                               col);
            list.AddTriangleFilled(ImVec2(c.x - r, c.y - s * 0.55f),
                                   ImVec2(c.x + r, c.y - s * 0.55f), c, col);
            break;
        }
    }
}

void WorldMarker::Configure(const nlohmann::json& s) {
    WorldUiElement::Configure(s);
    const std::string owner = gameObject() ? gameObject()->name() : std::string("WorldMarker");
    if (auto it = s.find("shape"); it != s.end()) {
        const std::string v = it->is_string() ? it->get<std::string>() : std::string();
        if (v == "pin")
            m_shape = MarkerShape::Pin;
        else if (v == "arrow")
            m_shape = MarkerShape::Arrow;
        else if (v == "circle")
            m_shape = MarkerShape::Circle;
        else
            Log::Warning("{}: marker shape {} is not pin, arrow or circle", owner, it->dump());
    }
    // A size or bob that is not a number is passed over without a warning, and SetSize keeps the
    // old size when given zero or less.
    if (auto it = s.find("size"); it != s.end() && it->is_number()) SetSize(it->get<float>());
    if (auto it = s.find("bob"); it != s.end() && it->is_number()) m_bob = it->get<float>();
    m_color = ColorSetting(s, "color", m_color, owner);
}

void WorldMarker::CopyTo(Component& target) const {
    WorldUiElement::CopyTo(target);
    // The cast is unchecked, so target must really be a WorldMarker.
    auto& t = static_cast<WorldMarker&>(target);
    t.m_shape = m_shape;
    t.m_size = m_size;
    t.m_color = m_color;
    t.m_bob = m_bob;
}

}  // namespace eng
