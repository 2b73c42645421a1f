#pragma once
// A small anti-aliased rasterizer: shapes are inside-tests, sampled 4x4 per pixel and
// composited source-over. Coordinates are pixels from the top-left.
#include <functional>
#include <string>
#include <vector>

struct Color {
    float r = 0, g = 0, b = 0, a = 1;
};

Color Hex(unsigned rgb, float a = 1.0f);
Color Mix(Color a, Color b, float t);

using Shape = std::function<bool(float x, float y)>;
using Paint = std::function<Color(float x, float y)>;

struct P {
    float x, y;
};

namespace shape {
Shape Circle(float cx, float cy, float r);
Shape Ellipse(float cx, float cy, float rx, float ry);
Shape Ring(float cx, float cy, float r0, float r1);
Shape Rect(float x0, float y0, float x1, float y1);
Shape RoundRect(float x0, float y0, float x1, float y1, float r);
Shape Polygon(std::vector<P> pts);
Shape Segment(float x0, float y0, float x1, float y1, float halfWidth);
Shape Star(float cx, float cy, float outer, float inner, int points, float rotDeg = -90);
Shape Arc(float cx, float cy, float r0, float r1, float fromDeg, float toDeg);
Shape And(Shape a, Shape b);
Shape Or(Shape a, Shape b);
Shape Minus(Shape a, Shape b);
Shape Offset(Shape s, float dx, float dy);
}  // namespace shape

class Raster {
  public:
    // Shapes are given in a square of `design` units (the icon set draws on 128) and scaled
    // to `size` pixels, so one drawing serves every size.
    explicit Raster(int size, float design = 128.0f)
        : m_size(size),
          m_unit(design / static_cast<float>(size)),
          m_px(static_cast<size_t>(size * size), Color{0, 0, 0, 0}) {}
    int size() const { return m_size; }
    // Later fills draw their shapes scaled by `scale` about the origin, then moved by (dx, dy),
    // so one drawing can sit inside another.
    void SetPlacement(float scale, float dx, float dy) {
        m_scale = scale;
        m_dx = dx;
        m_dy = dy;
    }
    void Fill(const Shape& s, Color c);
    void Fill(const Shape& s, const Paint& p);
    // Vertical gradient from top colour to bottom colour over [y0, y1].
    static Paint Vertical(Color top, Color bottom, float y0, float y1);
    bool WritePng(const std::string& path) const;

  private:
    int m_size;
    float m_unit;  // design units per pixel
    float m_scale = 1.0f, m_dx = 0.0f, m_dy = 0.0f;
    std::vector<Color> m_px;  // premultiplied
};
