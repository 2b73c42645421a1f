#include "engine/render/WorldLabel.h"

#include <imgui.h>
#include <algorithm>

#include <algorithm>
#include <cfloat>
#include <nlohmann/json.hpp>

#include "engine/render/Color.h"
#include "engine/scene/GameObject.h"

namespace eng {

void WorldLabel::SetText(std::string t) {
    if (t == m_text) return;
    m_text = std::move(t);
    m_runsValid = false;
}

const std::vector<ui::TextRun>& WorldLabel::Runs() const {
    if (!m_runsValid || m_runsColor != m_color) {
        m_runs = ui::RichText::Parse(m_text, m_color, m_fontSize);
        m_runsValid = true;
        m_runsColor = m_color;
    }
    return m_runs;
}

void WorldLabel::Paint(ImDrawList& list, const WorldUiPlacement& at) const {
    const float natural = m_height * at.pointsPerUnit;
    if (m_text.empty() || natural < 4.0f) return;
    // Far from the camera a label keeps a readable size instead of shrinking with the scene.
    const float size = std::max(natural, kMinPoints);
    ImFont* font = at.font ? at.font : ImGui::GetFont();
    // Pieces of lines: each run split at line breaks, measured at its own size.
    struct Piece {
        const char* begin;
        const char* end;
        float size;
        ImU32 color;
        float width;
    };
    struct Line {
        std::vector<Piece> pieces;
        float width = 0, height = 0;
    };
    std::vector<Line> lines(1);
    for (const ui::TextRun& r : Runs()) {
        const float s = size * (r.size > 0 ? r.size / m_fontSize : 1.0f);
        const ImU32 col = PackColor(r.color);
        const char* p = r.text.c_str();
        const char* end = p + r.text.size();
        while (p <= end) {
            const char* nl = p;
            while (nl < end && *nl != '\n')
                ++nl;
            if (nl > p) {
                const float w = font->CalcTextSizeA(s, FLT_MAX, 0.0f, p, nl).x;
                lines.back().pieces.push_back({p, nl, s, col, w});
                lines.back().width += w;
            }
            lines.back().height = std::max(lines.back().height, s);
            if (nl >= end) break;
            lines.emplace_back();
            p = nl + 1;
        }
    }
    float total = 0;
    for (Line& l : lines) {
        if (l.height <= 0) l.height = size;
        total += l.height;
    }
    const float o = size > 24 ? 2.0f : 1.0f;
    const ImU32 oc = PackColor(m_outline);
    float y = at.centre.y - total * 0.5f;
    for (const Line& l : lines) {
        float x = at.centre.x - l.width * 0.5f;
        for (const Piece& pc : l.pieces) {
            // Smaller runs sit on the line's baseline.
            const ImVec2 pos(x, y + (l.height - pc.size) * 0.8f);
            if (m_outline.w > 0)
                for (const ImVec2 d : {ImVec2(-o, 0), ImVec2(o, 0), ImVec2(0, -o), ImVec2(0, o)})
                    list.AddText(font, pc.size, ImVec2(pos.x + d.x, pos.y + d.y), oc, pc.begin,
                                 pc.end);
            list.AddText(font, pc.size, pos, pc.color, pc.begin, pc.end);
            x += pc.width;
        }
        y += l.height;
    }
}

void WorldLabel::Configure(const nlohmann::json& s) {
    WorldUiElement::Configure(s);
    const std::string owner = gameObject() ? gameObject()->name() : std::string("WorldLabel");
    if (auto it = s.find("text"); it != s.end() && it->is_string()) SetText(it->get<std::string>());
    if (auto it = s.find("fontSize"); it != s.end() && it->is_number() && it->get<float>() > 0)
        m_fontSize = it->get<float>();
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
    t.m_fontSize = m_fontSize;
    t.m_runsValid = false;
}

}  // namespace eng
