#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiAtlas.h"
#include "engine/ui/UiJson.h"
#include "engine/ui/UiSystem.h"

namespace eng::ui {
namespace {
TextAnchor AnchorFromName(const std::string& n, TextAnchor def) {
    static const char* names[] = {"UpperLeft",  "UpperCenter",  "UpperRight",
                                  "MiddleLeft", "MiddleCenter", "MiddleRight",
                                  "LowerLeft",  "LowerCenter",  "LowerRight"};
    // The index is cast straight to TextAnchor, so the table must keep the enum's order.
    for (int i = 0; i < 9; ++i)
        if (n == names[i]) return static_cast<TextAnchor>(i);
    if (!n.empty()) Log::Warning("Text: unknown alignment {}", n);
    return def;
}
// Relayout only when the on-screen scale moves by more than a few percent.
float QuantizeScale(float s) {
    // Written as a negation so that NaN falls back to 1 along with zero and negative scales.
    if (!(s > 0)) return 1.0f;
    // Rounds to the nearest power of 1.05: 1.02 gives 1.0 and 1.03 gives 1.05.
    return std::pow(1.05f, std::round(std::log(s) / std::log(1.05f)));
}
}  // namespace

void Text::SetText(std::string t) {
    // No dirty flag is needed, as the text is part of the key that Paint compares.
    m_text = std::move(t);
}

std::vector<TextRun> Text::Runs() const {
    if (!richText) return {TextRun{m_text, color, fontSize, false}};
    return RichText::Parse(m_text, color, fontSize);
}

glm::vec2 Text::PreferredSize(float width) const {
    UiAtlas& atlas = Engine::Get().System<UiSystem>().Atlas();
    TextLayoutParams p;
    // The huge rect leaves the height unlimited, and the width too when none is given; a width of
    // 0 or less also turns wrapping off. The size is measured at fontSize, without the bestFit
    // reduction.
    p.rect = {{0, -1e6f}, {width > 0 ? width : 1e6f, 0}};
    p.wrap = width > 0;
    p.truncate = false;
    p.lineSpacing = lineSpacing;
    const RectTransform* rt = rectTransform();
    p.pixelScale = rt && rt->canvas() ? rt->worldMatrix().UniformScale() : 1.0f;
    return TextLayout::Layout(Runs(), atlas, p).size;
}

// Shrinks m_runs, which Paint must have filled, until the measured text fits the rect. If fitText
// is set, that text is measured instead and its scale applied to the real runs, so texts sharing
// the same fitText, box and settings get the same size.
void Text::FitRuns(const UiAtlas& atlas, const TextLayoutParams& params) {
    m_fitScale = 1.0f;
    const Rect& r = params.rect;
    if (r.width() <= 0 || r.height() <= 0 || fontSize <= 0) return;
    const std::vector<TextRun> base = m_runs;
    const std::vector<TextRun> measured =
        fitText.empty() ? base
        : richText      ? RichText::Parse(fitText, color, fontSize)
                        : std::vector<TextRun>{TextRun{fitText, color, fontSize, false}};
    std::vector<TextRun> runs = measured;
    // With fontSize 30 and minFontSize 15 the floor is 0.5. The outer min keeps a minFontSize
    // above fontSize from enlarging the text.
    const float lowest = std::min(1.0f, std::max(minFontSize, 1.0f) / fontSize);
    TextLayoutParams p = params;
    // Truncated text would hide the overflow that is being measured.
    p.truncate = false;
    for (int i = 0; i < 8; ++i) {
        const TextLayoutResult res = TextLayout::Layout(runs, atlas, p);
        const float kx = res.size.x > 0 ? r.width() / res.size.x : 1.0f;
        const float ky = res.size.y > 0 ? r.height() / res.size.y : 1.0f;
        if ((kx >= 0.999f && ky >= 0.999f) || m_fitScale <= lowest) break;
        // Wrapped text gains lines as it shrinks less: its height goes about with the area.
        float k = std::min(kx, wrap ? std::sqrt(ky) : ky) * 0.99f;
        // The upper bound makes each pass shrink by at least 3%, and the lower one stops a single
        // measurement from shrinking too far. Text 400 wide in a 300 box gives 0.75 * 0.99, about
        // 0.74.
        k = std::clamp(k, 0.5f, 0.97f);
        m_fitScale = std::max(lowest, m_fitScale * k);
        // Starts again from the unscaled runs because m_fitScale already holds the product of all
        // passes.
        runs = measured;
        for (TextRun& run : runs)
            run.size *= m_fitScale;
    }
    m_runs = base;
    for (TextRun& run : m_runs)
        run.size *= m_fitScale;
}

void Text::Paint(const PaintContext& ctx) {
    const RectTransform* rt = rectTransform();
    if (!rt || m_text.empty()) return;
    const glm::vec4 base = FinalColor(ctx.alpha);
    if (base.w <= 0.0f) return;
    CacheKey key{m_text,
                 bestFit ? fitText : std::string(),
                 fontSize,
                 lineSpacing,
                 QuantizeScale(ctx.pixelScale),
                 rt->rect(),
                 alignment,
                 wrap,
                 truncate,
                 richText,
                 ctx.painter.atlas().Generation()};
    if (!(key == m_key) || bestFit != m_fitted) {
        m_runs = Runs();
        TextLayoutParams p;
        p.rect = rt->rect();
        p.alignment = alignment;
        p.wrap = wrap;
        p.truncate = truncate;
        p.lineSpacing = lineSpacing;
        p.pixelScale = key.pixelScale;
        if (bestFit) FitRuns(ctx.painter.atlas(), p);
        m_layout = TextLayout::Layout(m_runs, ctx.painter.atlas(), p);
        m_key = std::move(key);
        m_fitted = bestFit;
    }
    if (m_layout.glyphs.empty()) return;
    UiPainter& painter = ctx.painter;
    painter.SetTexture(painter.atlasTexture());
    ImDrawList& dl = painter.list();
    const int n = static_cast<int>(m_layout.glyphs.size());
    dl.PrimReserve(n * 6, n * 4);
    const Affine2& m = ctx.toList;
    const bool aligned = m.AxisAligned();
    const ImU32 baseCol = UiPainter::Pack(base);
    std::vector<ImU32> runCols(m_runs.size(), baseCol);
    for (size_t i = 0; i < m_runs.size(); ++i)
        if (m_runs[i].tagged) {
            glm::vec4 c = m_runs[i].color * tint();
            c.w *= ctx.alpha * color.w;
            runCols[i] = UiPainter::Pack(c);
        }
    for (const LaidGlyph& g : m_layout.glyphs) {
        const ImU32 col = runCols[static_cast<size_t>(g.run)];
        if (aligned) {
            const glm::vec2 a = m.Apply({g.min.x, g.max.y});
            const glm::vec2 b = m.Apply({g.max.x, g.min.y});
            // Whole-pixel rows keep small text sharp.
            const float top = std::round(std::min(a.y, b.y));
            const float h = std::abs(b.y - a.y);
            dl.PrimRectUV({std::min(a.x, b.x), top}, {std::max(a.x, b.x), top + h},
                          {g.uv0.x, g.uv0.y}, {g.uv1.x, g.uv1.y}, col);
        } else {
            dl.PrimQuadUV(ImVec2(m.Apply({g.min.x, g.max.y}).x, m.Apply({g.min.x, g.max.y}).y),
                          ImVec2(m.Apply(g.max).x, m.Apply(g.max).y),
                          ImVec2(m.Apply({g.max.x, g.min.y}).x, m.Apply({g.max.x, g.min.y}).y),
                          ImVec2(m.Apply(g.min).x, m.Apply(g.min).y), {g.uv0.x, g.uv0.y},
                          {g.uv1.x, g.uv0.y}, {g.uv1.x, g.uv1.y}, {g.uv0.x, g.uv1.y}, col);
        }
    }
}

void Text::Configure(const nlohmann::json& j) {
    ConfigureGraphic(j);
    if (auto it = j.find("text"); it != j.end() && it->is_string()) m_text = it->get<std::string>();
    fontSize = UiJson::Float(j, "fontSize", fontSize);
    // Zero, negative and NaN sizes fall back to 30, which keeps the division by fontSize in
    // FitRuns valid.
    if (!(fontSize > 0)) fontSize = 30.0f;
    alignment = AnchorFromName(UiJson::String(j, "alignment", ""), alignment);
    wrap = UiJson::Bool(j, "wrap", wrap);
    truncate = UiJson::Bool(j, "truncate", truncate);
    richText = UiJson::Bool(j, "richText", richText);
    lineSpacing = UiJson::Float(j, "lineSpacing", lineSpacing);
    bestFit = UiJson::Bool(j, "bestFit", bestFit);
    minFontSize = UiJson::Float(j, "minFontSize", minFontSize);
}

// The target must be a Text. The cached runs, layout and key are not copied; the target builds its
// own when painted.
void Text::CopyTo(Component& target) const {
    auto& t = static_cast<Text&>(target);
    CopyGraphicTo(t);
    t.fontSize = fontSize;
    t.alignment = alignment;
    t.wrap = wrap;
    t.truncate = truncate;
    t.richText = richText;
    t.lineSpacing = lineSpacing;
    t.bestFit = bestFit;
    t.minFontSize = minFontSize;
    t.fitText = fitText;
    t.m_text = m_text;
}

}  // namespace eng::ui
