/*
 * Draws a coloured cover with a circular hole by splitting the area around the circle into convex
 * pieces. CoverPolygons builds wedges from the circle out to an enclosing square and clips each to
 * the rectangle; Paint maps the pieces to draw-list space and fills them as fans. InHole tests the
 * exact circle for hit testing, using the same center and radius in element space.
 */
#include "engine/ui/SpotlightMask.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/RectTransform.h"
#include "engine/ui/UiJson.h"

namespace eng::ui {

namespace {

// Sutherland-Hodgman against one axis-aligned edge: keeps the side where sign * (p[axis] -
// at) >= 0.
std::vector<glm::vec2> ClipEdge(const std::vector<glm::vec2>& in, int axis, float at, float sign) {
    std::vector<glm::vec2> out;
    const size_t n = in.size();
    for (size_t i = 0; i < n; ++i) {
        const glm::vec2 a = in[i], b = in[(i + 1) % n];
        const float da = sign * (a[axis] - at), db = sign * (b[axis] - at);
        if (da >= 0) out.push_back(a);
        // The edge is crossed, so the crossing point is added. With da 3 and db -1 it lies 3/4 of
        // the way from a to b.
        if ((da >= 0) != (db >= 0)) out.push_back(a + (b - a) * (da / (da - db)));
    }
    return out;
}

// Clips against left, right, bottom and top in turn; a convex input stays convex, which the fan
// drawing relies on.
std::vector<glm::vec2> ClipToRect(std::vector<glm::vec2> poly, const Rect& r) {
    poly = ClipEdge(poly, 0, r.min.x, 1.0f);
    if (!poly.empty()) poly = ClipEdge(poly, 0, r.max.x, -1.0f);
    if (!poly.empty()) poly = ClipEdge(poly, 1, r.min.y, 1.0f);
    if (!poly.empty()) poly = ClipEdge(poly, 1, r.max.y, -1.0f);
    return poly;
}

}  // namespace

bool SpotlightMask::InHole(glm::vec2 local) const {
    if (radius <= 0.0f) return false;
    const glm::vec2 d = local - center;
    // Comparing squares avoids a root. A point exactly on the circle counts as cover.
    return d.x * d.x + d.y * d.y < radius * radius;
}

std::vector<std::vector<glm::vec2>> SpotlightMask::CoverPolygons(const Rect& r) const {
    std::vector<std::vector<glm::vec2>> out;
    if (r.width() <= 0 || r.height() <= 0) return out;
    if (radius <= 0.0f) {
        out.push_back({r.min, {r.max.x, r.min.y}, r.max, {r.min.x, r.max.y}});
        return out;
    }
    // A square around the hole big enough to hold the whole rect, less the circle; what lies
    // outside the rect is clipped away.
    float reach = radius;
    // Takes the largest distance along either axis from the center to a corner, so the square
    // holds the rect even if the center lies outside it. For a rect of 100x50, center (20, 25) and
    // radius 10, reach is 80 and half is 81.
    for (glm::vec2 c : {r.min, r.max, glm::vec2(r.min.x, r.max.y), glm::vec2(r.max.x, r.min.y)})
        reach = std::max(reach, std::max(std::abs(c.x - center.x), std::abs(c.y - center.y)));
    const float half = reach + 1.0f;
    // Projects a direction onto the square's outline: angle 0 gives (half, 0) from the center, and
    // 45 degrees gives (half, half).
    auto square = [&](float a) {
        const glm::vec2 d{std::cos(a), std::sin(a)};
        return center + d * (half / std::max(std::abs(d.x), std::abs(d.y)));
    };
    constexpr float kTurn = 6.28318530718f;
    for (int i = 0; i < kSegments; ++i) {
        const float a0 = kTurn * static_cast<float>(i) / kSegments;
        // Computed the same way as the next segment's a0, so neighbouring wedges share their end
        // points and leave no seam.
        const float a1 = kTurn * static_cast<float>(i + 1) / kSegments;
        const glm::vec2 c0 = center + radius * glm::vec2(std::cos(a0), std::sin(a0));
        const glm::vec2 c1 = center + radius * glm::vec2(std::cos(a1), std::sin(a1));
        auto poly = ClipToRect({c0, square(a0), square(a1), c1}, r);
        // Wedges wholly outside the rect clip to nothing and are dropped.
        if (poly.size() >= 3) out.push_back(std::move(poly));
    }
    return out;
}

void SpotlightMask::Paint(const PaintContext& ctx) {
    const RectTransform* rt = rectTransform();
    if (!rt) return;
    const ImU32 col = UiPainter::Pack(FinalColor(ctx.alpha));
    // A fully transparent cover skips the geometry; hit testing does not depend on this.
    if ((col & IM_COL32_A_MASK) == 0) return;
    std::vector<glm::vec2> pts;
    for (const auto& poly : CoverPolygons(rt->rect())) {
        pts.clear();
        for (const auto& p : poly)
            pts.push_back(ctx.toList.Apply(p));
        ctx.painter.Fan(pts.data(), nullptr, static_cast<int>(pts.size()), col, nullptr);
    }
}

void SpotlightMask::Configure(const nlohmann::json& settings) {
    ConfigureGraphic(settings);
    center = UiJson::Vec2(settings, "center", center);
    radius = UiJson::Float(settings, "radius", radius);
}

void SpotlightMask::CopyTo(Component& target) const {
    auto& t = static_cast<SpotlightMask&>(target);
    CopyGraphicTo(t);
    t.center = center;
    t.radius = radius;
}

}  // namespace eng::ui
