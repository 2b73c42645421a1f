#include <gtest/gtest.h>

#include <cmath>

#include "engine/ui/SpotlightMask.h"

using namespace eng::ui;

namespace {

float PolygonArea(const std::vector<glm::vec2>& p) {
    float a = 0;
    for (size_t i = 0; i < p.size(); ++i) {
        const glm::vec2 u = p[i], v = p[(i + 1) % p.size()];
        a += u.x * v.y - v.x * u.y;
    }
    return std::abs(a) * 0.5f;
}

bool Inside(const std::vector<glm::vec2>& poly, glm::vec2 q) {
    bool in = false;
    for (size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) {
        const glm::vec2 a = poly[i], b = poly[j];
        if ((a.y > q.y) != (b.y > q.y) && q.x < (b.x - a.x) * (q.y - a.y) / (b.y - a.y) + a.x)
            in = !in;
    }
    return in;
}

}  // namespace

// The cover is the rect less the hole, wherever the hole sits: inside, at an edge or corner,
// larger than the rect; no radius covers everything.
TEST(SpotlightMask, CoverIsTheRectLessTheHoleAndTakesTouchesOnlyOutsideIt) {
    const Rect r{{-540, -960}, {540, 960}};
    struct Case {
        glm::vec2 center;
        float radius;
        float holeAreaInRect;  // < 0: the circle's full area
    };
    constexpr float kPi = 3.14159265f;
    const Case cases[] = {
        {{120, -300}, 100, -1},
        {{0, 0}, 0, 0},
        {{540, 960}, 200, kPi * 200 * 200 / 4},  // a quarter in the corner
        {{0, 0}, 3000, 1080.0f * 1920.0f},       // opened past the rect
    };
    for (const Case& c : cases) {
        SpotlightMask m;
        m.center = c.center;
        m.radius = c.radius;
        float area = 0;
        const auto polys = m.CoverPolygons(r);
        for (const auto& p : polys)
            area += PolygonArea(p);
        const float hole = c.holeAreaInRect < 0 ? kPi * c.radius * c.radius : c.holeAreaInRect;
        // The circle is a 64-gon: within half a percent of its area.
        EXPECT_NEAR(area, 1080.0f * 1920.0f - hole, 0.005f * std::max(hole, 1.0f) + 1.0f)
            << c.radius;
        if (c.radius > 0) {
            for (const auto& p : polys)
                EXPECT_FALSE(Inside(p, c.center + glm::vec2(c.radius * 0.9f, 0)));
            EXPECT_FALSE(m.AcceptsPoint(c.center + glm::vec2(0, c.radius * 0.9f)));
        }
    }
    SpotlightMask m;
    m.center = {120, -300};
    m.radius = 100;
    EXPECT_TRUE(m.AcceptsPoint({120, -199}));
    EXPECT_FALSE(m.AcceptsPoint({120, -201}));
    m.radius = 0;
    EXPECT_TRUE(m.AcceptsPoint({120, -300}));
}
