#pragma once
// A 2D affine map: p' = (a*x + c*y + tx, b*x + d*y + ty). UI elements place their rects with it.
#include <glm/glm.hpp>

#include <cmath>

namespace eng::ui {

struct Affine2 {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static Affine2 Translate(glm::vec2 t) { return {1, 0, 0, 1, t.x, t.y}; }
    // Translation, then rotation (radians, counter-clockwise), then scale: T * R * S.
    static Affine2 Trs(glm::vec2 t, float radians, glm::vec2 s) {
        const float cs = std::cos(radians), sn = std::sin(radians);
        return {cs * s.x, sn * s.x, -sn * s.y, cs * s.y, t.x, t.y};
    }
    glm::vec2 Apply(glm::vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    glm::vec2 ApplyVector(glm::vec2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
    Affine2 operator*(const Affine2& o) const {
        return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
                b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
    }
    float Determinant() const { return a * d - b * c; }
    bool Invertible() const { return std::abs(Determinant()) > 1e-12f; }
    Affine2 Inverse() const {
        const float det = Determinant();
        if (std::abs(det) < 1e-12f) return {};
        const float id = 1.0f / det;
        Affine2 r{d * id, -b * id, -c * id, a * id, 0, 0};
        r.tx = -(r.a * tx + r.c * ty);
        r.ty = -(r.b * tx + r.d * ty);
        return r;
    }
    // No rotation or shear: rects stay axis-aligned (text can snap to pixels).
    bool AxisAligned() const { return std::abs(b) < 1e-6f && std::abs(c) < 1e-6f; }
    // Average length of a unit vector after the map (for choosing font sizes).
    float UniformScale() const { return std::sqrt(std::abs(Determinant())); }
};

// Axis-aligned rectangle.
struct Rect {
    glm::vec2 min{0.0f}, max{0.0f};
    glm::vec2 size() const { return max - min; }
    glm::vec2 center() const { return (min + max) * 0.5f; }
    float width() const { return max.x - min.x; }
    float height() const { return max.y - min.y; }
    bool Contains(glm::vec2 p) const {
        return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y;
    }
    bool operator==(const Rect&) const = default;
    Rect Intersect(const Rect& o) const {
        Rect r{glm::max(min, o.min), glm::min(max, o.max)};
        if (r.max.x < r.min.x) r.max.x = r.min.x;
        if (r.max.y < r.min.y) r.max.y = r.min.y;
        return r;
    }
};

}  // namespace eng::ui
