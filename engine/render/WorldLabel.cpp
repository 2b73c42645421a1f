#include "engine/render/WorldLabel.h"

#include <imgui.h>
#include <algorithm>

#include <cfloat>
#include <nlohmann/json.hpp>

#include "engine/render/Color.h"
#include "engine/scene/GameObject.h"

namespace eng {

void WorldLabel::Paint(ImDrawList& list, const WorldUiPlacement& at) const {
    const float natural = m_height * at.pointsPerUnit;
    if (m_text.empty() || natural < 4.0f) return;
    // Far from the camera a label keeps a readable size instead of shrinking with the scene.
    const float size = std::max(natural, kMinPoints);
    ImFont* font = at.font ? at.font : ImGui::GetFont();
    const char* begin = m_text.c_str();
    const char* end = begin + m_text.size();
    const ImVec2 extent = font->CalcTextSizeA(size, FLT_MAX, 0.0f, begin, end);
    const ImVec2 pos(at.centre.x - extent.x * 0.5f, at.centre.y - extent.y * 0.5f);
    if (m_outline.w > 0) {
        const float o = size > 24 ? 2.0f : 1.0f;
        const ImU32 oc = PackColor(m_outline);
        for (const ImVec2 d : {ImVec2(-o, 0), ImVec2(o, 0), ImVec2(0, -o), ImVec2(0, o)})
            list.AddText(font, size, ImVec2(pos.x + d.x, pos.y + d.y), oc, begin, end);
    }
    list.AddText(font, size, pos, PackColor(m_color), begin, end);
}

void WorldLabel::Configure(const nlohmann::json& s) {
    WorldUiElement::Configure(s);
    const std::string owner = gameObject() ? gameObject()->name() : std::string("WorldLabel");
    if (auto it = s.find("text"); it != s.end() && it->is_string()) m_text = it->get<std::string>();
    if (auto it = s.find("height"); it != s.end() && it->is_number()) SetHeight(it->get<float>());
    m_color = ColorSetting(s, "color", m_color, owner);
    m_outline = ColorSetting(s, "outline", m_outline, owner);
}

void WorldLabel::CopyTo(Component& target) const {
    WorldUiElement::CopyTo(target);
    auto& t = static_cast<WorldLabel&>(target);
    t.m_text = m_text;
    t.m_height = m_height;
    t.m_color = m_color;
    t.m_outline = m_outline;
}

}  // namespace eng
