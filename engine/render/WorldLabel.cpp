/*
 * Draws rich text at a screen point, with an optional outline and background pill. The text is
 * parsed into runs that are cached between frames; Paint splits these into lines, measures them to
 * find the size of the block, places it by the anchor and only then draws. Letter height is a
 * world size turned into screen points and held within a range. The cache is mutable because Paint
 * is const and fills it on demand through Runs.
 */
#include "engine/render/WorldLabel.h"

#include <imgui.h>

#include <algorithm>
#include <cfloat>
#include <nlohmann/json.hpp>

#include "engine/base/Log.h"
#include "engine/render/Color.h"
#include "engine/scene/GameObject.h"

namespace eng {

// Setting the same text again returns early and keeps the parsed runs, so calling this every frame
// costs no reparse.
void WorldLabel::SetText(std::string t) {
    if (t == m_text) return;
    m_text = std::move(t);
    m_runsValid = false;
}

// The label's colour is compared here because it is passed to Parse, and SetColor does not clear
// the valid flag itself.
const std::vector<ui::TextRun>& WorldLabel::Runs() const {
    if (!m_runsValid || m_runsColor != m_color) {
        m_runs = ui::RichText::Parse(m_text, m_color, m_fontSize);
        m_runsValid = true;
        m_runsColor = m_color;
    }
    return m_runs;
}

// The maximum is checked against the corrected minimum, so the order of these lines matters: (20,
// 10) becomes 20 to 20. std::clamp in ScreenSize needs a lower bound that does not exceed the
// upper.
void WorldLabel::SetPointRange(float minPoints, float maxPoints) {
    m_minPoints = std::max(minPoints, 1.0f);
    m_maxPoints = std::max(maxPoints, m_minPoints);
}

float WorldLabel::ScreenSize(float pointsPerUnit) const {
    const float natural = m_height * pointsPerUnit;
    // Tested before clamping, or the minimum would lift every tiny label back into view. With
    // height 0.5 and the default range, 6 points per unit gives 3 and hides the label, 10 gives 5
    // and is raised to 14, and 100 gives 50.
    if (natural < 4.0f) return 0.0f;
    // Far from the camera a label keeps a readable size instead of shrinking with the scene;
    // near it, it stops growing.
    return std::clamp(natural, m_minPoints, m_maxPoints);
}

void WorldLabel::Paint(ImDrawList& list, const WorldUiPlacement& at) const {
    const float size = ScreenSize(at.pointsPerUnit);
    if (m_text.empty() || size <= 0.0f) return;
    ImFont* font = at.font ? at.font : ImGui::GetFont();
    // Pieces of lines: each run split at line breaks, measured at its own size.
    struct Piece {
        // These point into the text of the cached runs, so the runs must not be parsed again while
        // the pieces are in use.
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
        // With fontSize 40 and letters 50 points high, a run of size 20 is drawn at 25. A run
        // without a size of its own takes the label's.
        const float s = size * (r.size > 0 ? r.size / m_fontSize : 1.0f);
        const ImU32 col = PackColor(r.color);
        const char* p = r.text.c_str();
        const char* end = p + r.text.size();
        // The test includes end so that an empty rest after a final line break still gives its
        // line a height. A run without a break leaves its line open, and the next run continues on
        // it.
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
    float total = 0, widest = 0;
    for (Line& l : lines) {
        // Covers text that yields no runs, where the single starting line has no height yet.
        if (l.height <= 0) l.height = size;
        total += l.height;
        widest = std::max(widest, l.width);
    }
    // Screen y grows downwards. For a block 60 high placed at y 300, the top is 270 for Center,
    // 300 for Top and 240 for Bottom.
    float top = at.centre.y - total * 0.5f;
    if (m_anchor == Anchor::Top) top = at.centre.y;
    if (m_anchor == Anchor::Bottom) top = at.centre.y - total;
    if (m_background.w > 0) {
        const float padX = size * 0.45f, padY = size * 0.12f;
        const ImVec2 a(at.centre.x - widest * 0.5f - padX, top - padY);
        const ImVec2 b(at.centre.x + widest * 0.5f + padX, top + total + padY);
        list.AddRectFilled(a, b, PackColor(m_background), (b.y - a.y) * 0.5f);
    }
    // The outline grows with the letters (about a sixteenth of their height); from 20 points it
    // goes round in eight directions (four leave gaps at the corners of thick strokes), so light
    // text reads on light floors.
    const float o = std::clamp(size / 16.0f, 1.0f, 3.0f);
    // Scaled by the sine of 45 degrees, so the diagonal copies lie as far out as the straight
    // ones.
    const float od = o * 0.7071f;
    const ImVec2 ring[] = {ImVec2(-o, 0),    ImVec2(o, 0),    ImVec2(0, -o),   ImVec2(0, o),
                           ImVec2(-od, -od), ImVec2(od, -od), ImVec2(-od, od), ImVec2(od, od)};
    const int ringSize = size >= 20.0f ? 8 : 4;
    const ImU32 oc = PackColor(m_outline);
    float y = top;
    for (const Line& l : lines) {
        float x = at.centre.x - l.width * 0.5f;
        for (const Piece& pc : l.pieces) {
            // Smaller runs sit on the line's baseline.
            const ImVec2 pos(x, y + (l.height - pc.size) * 0.8f);
            // The outline is made of shifted copies of the text, drawn first so the letters cover
            // their middle.
            if (m_outline.w > 0)
                for (int k = 0; k < ringSize; ++k)
                    list.AddText(font, pc.size, ImVec2(pos.x + ring[k].x, pos.y + ring[k].y), oc,
                                 pc.begin, pc.end);
            list.AddText(font, pc.size, pos, pc.color, pc.begin, pc.end);
            x += pc.width;
        }
        y += l.height;
    }
}

// Absent keys keep their current values. Text, fontSize and height of the wrong type are skipped
// silently, while a bad point limit or anchor logs a warning.
void WorldLabel::Configure(const nlohmann::json& s) {
    WorldUiElement::Configure(s);
    const std::string owner = gameObject() ? gameObject()->name() : std::string("WorldLabel");
    if (auto it = s.find("text"); it != s.end() && it->is_string()) SetText(it->get<std::string>());
    if (auto it = s.find("fontSize"); it != s.end() && it->is_number() && it->get<float>() > 0)
        m_fontSize = it->get<float>();
    if (auto it = s.find("height"); it != s.end() && it->is_number()) SetHeight(it->get<float>());
    m_color = ColorSetting(s, "color", m_color, owner);
    m_outline = ColorSetting(s, "outline", m_outline, owner);
    m_background = ColorSetting(s, "background", m_background, owner);
    auto points = [&](const char* key, float fallback) {
        auto it = s.find(key);
        if (it == s.end()) return fallback;
        if (it->is_number() && it->get<float>() > 0) return it->get<float>();
        Log::Warning("{}: {} {} is not a positive number", owner, key, it->dump());
        return fallback;
    };
    // Both limits go through together, so a lone minPoints is still checked against the current
    // maximum.
    SetPointRange(points("minPoints", m_minPoints), points("maxPoints", m_maxPoints));
    if (auto it = s.find("anchor"); it != s.end()) {
        const std::string v = it->is_string() ? it->get<std::string>() : std::string();
        if (v == "center")
            m_anchor = Anchor::Center;
        else if (v == "top")
            m_anchor = Anchor::Top;
        else if (v == "bottom")
            m_anchor = Anchor::Bottom;
        else
            Log::Warning("{}: label anchor {} is not center, top or bottom", owner, it->dump());
    }
}

// The target must be a WorldLabel, as the cast is unchecked.
void WorldLabel::CopyTo(Component& target) const {
    WorldUiElement::CopyTo(target);
    auto& t = static_cast<WorldLabel&>(target);
    t.m_text = m_text;
    t.m_height = m_height;
    t.m_color = m_color;
    t.m_outline = m_outline;
    t.m_fontSize = m_fontSize;
    t.m_minPoints = m_minPoints;
    t.m_maxPoints = m_maxPoints;
    t.m_anchor = m_anchor;
    t.m_background = m_background;
    // The text was assigned directly, without SetText, so the target's old runs have to be marked
    // stale here.
    t.m_runsValid = false;
}

}  // namespace eng
