/*
 * Turns drawings made of shapes into a pixel image and saves it as a PNG. Each function in the
 * shape namespace returns a closure that answers whether a point lies inside, and the combinators
 * wrap other closures, so nothing is drawn until Fill samples the result. Fill blends onto m_px
 * with colour already multiplied by alpha, which makes the order of the calls the stacking order.
 * WritePng reads that buffer, divides the alpha back out and converts to bytes.
 */
#include "Raster.h"

#include <stb_image_write.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>

Color Hex(unsigned rgb, float a) {
    return {((rgb >> 16) & 255) / 255.0f, ((rgb >> 8) & 255) / 255.0f, (rgb & 255) / 255.0f, a};
}

Color Mix(Color a, Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
            a.a + (b.a - a.a) * t};
}

namespace shape {
Shape Circle(float cx, float cy, float r) {
    return [=](float x, float y) { return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r; };
}
Shape Ellipse(float cx, float cy, float rx, float ry) {
    return [=](float x, float y) {
        const float dx = (x - cx) / rx, dy = (y - cy) / ry;
        return dx * dx + dy * dy <= 1.0f;
    };
}
Shape Ring(float cx, float cy, float r0, float r1) {
    return [=](float x, float y) {
        const float d = (x - cx) * (x - cx) + (y - cy) * (y - cy);
        return d >= r0 * r0 && d <= r1 * r1;
    };
}
Shape Rect(float x0, float y0, float x1, float y1) {
    return [=](float x, float y) { return x >= x0 && x <= x1 && y >= y0 && y <= y1; };
}
// Clamping the point to the rectangle inset by r gives the nearest corner centre or inner point,
// so one distance test covers edges and corners. With corners (0,0) and (10,10) and r 2, the point
// (1,1) clamps to (2,2) at squared distance 2 and is inside, while (0,0) gives 8, over 4, and is
// outside. r must be at most half the shorter side, or the bounds given to clamp cross.
Shape RoundRect(float x0, float y0, float x1, float y1, float r) {
    return [=](float x, float y) {
        if (x < x0 || x > x1 || y < y0 || y > y1) return false;
        const float cx = std::clamp(x, x0 + r, x1 - r), cy = std::clamp(y, y0 + r, y1 - r);
        return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r;
    };
}
// Even-odd rule: a ray towards +x flips the answer at each edge it crosses, so doubly covered
// areas of a self-crossing outline count as outside. The test on y comes first because it also
// rules out horizontal edges, whose height would be a zero divisor. With no points the loop never
// runs and nothing is inside.
Shape Polygon(std::vector<P> pts) {
    return [pts = std::move(pts)](float x, float y) {
        bool in = false;
        for (size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++) {
            if ((pts[i].y > y) != (pts[j].y > y) &&
                x < (pts[j].x - pts[i].x) * (y - pts[i].y) / (pts[j].y - pts[i].y) + pts[i].x)
                in = !in;
        }
        return in;
    };
}
// Measures the distance to the closest point of the line, with t clamped to its two ends, which
// gives round caps hw beyond them. When both ends coincide t stays 0 and the shape is a circle of
// radius hw.
Shape Segment(float x0, float y0, float x1, float y1, float hw) {
    return [=](float x, float y) {
        const float dx = x1 - x0, dy = y1 - y0;
        const float len2 = dx * dx + dy * dy;
        float t = len2 > 0 ? ((x - x0) * dx + (y - y0) * dy) / len2 : 0;
        t = std::clamp(t, 0.0f, 1.0f);
        const float px = x0 + dx * t - x, py = y0 + dy * t - y;
        return px * px + py * py <= hw * hw;
    };
}
// Places 2n corners at equal angles, outer and inner in turn, beginning with an outer one at rot
// degrees. Five points give a corner every 36 degrees. Since y grows downwards, a rot of -90
// points the first tip up.
Shape Star(float cx, float cy, float outer, float inner, int n, float rot) {
    std::vector<P> pts;
    for (int i = 0; i < n * 2; ++i) {
        const float a = (rot + 180.0f / n * i) * 3.14159265f / 180.0f;
        const float r = i % 2 ? inner : outer;
        pts.push_back({cx + std::cos(a) * r, cy + std::sin(a) * r});
    }
    return Polygon(pts);
}
// Angles are in degrees and grow clockwise on screen, as y points down. The angle of the point is
// shifted into the turn that starts at `from`, so an arc across 0 needs a `to` above 360: from 300
// to 400, a point at 30 becomes 390 and is inside. A `to` below `from` matches nothing.
Shape Arc(float cx, float cy, float r0, float r1, float from, float to) {
    return [=](float x, float y) {
        const float d = std::sqrt((x - cx) * (x - cx) + (y - cy) * (y - cy));
        if (d < r0 || d > r1) return false;
        float a = std::atan2(y - cy, x - cx) * 180.0f / 3.14159265f;
        while (a < from)
            a += 360;
        while (a >= from + 360)
            a -= 360;
        return a <= to;
    };
}
Shape And(Shape a, Shape b) {
    return [a = std::move(a), b = std::move(b)](float x, float y) { return a(x, y) && b(x, y); };
}
Shape Or(Shape a, Shape b) {
    return [a = std::move(a), b = std::move(b)](float x, float y) { return a(x, y) || b(x, y); };
}
Shape Minus(Shape a, Shape b) {
    return [a = std::move(a), b = std::move(b)](float x, float y) { return a(x, y) && !b(x, y); };
}
// Moves the shape by (dx, dy) by shifting the sample point the opposite way.
Shape Offset(Shape s, float dx, float dy) {
    return [s = std::move(s), dx, dy](float x, float y) { return s(x - dx, y - dy); };
}
}  // namespace shape

// Holds the end colours outside the range instead of extrapolating. y0 and y1 must differ, as
// their difference is the divisor.
Paint Raster::Vertical(Color top, Color bottom, float y0, float y1) {
    return [=](float, float y) {
        return Mix(top, bottom, std::clamp((y - y0) / (y1 - y0), 0.0f, 1.0f));
    };
}

void Raster::Fill(const Shape& s, Color c) {
    Fill(s, [c](float, float) { return c; });
}

// Visits the whole image for each fill, so a 128-pixel raster costs 262144 shape calls. The
// placement puts a point at p * scale + offset; sampling needs the inverse, hence the division of
// both unit and offset by m_scale, which must not be 0.
void Raster::Fill(const Shape& s, const Paint& p) {
    constexpr int N = 4;
    // Pixel -> design units -> the drawing's own coordinates.
    const float u = m_unit / m_scale, ox = m_dx / m_scale, oy = m_dy / m_scale;
    for (int py = 0; py < m_size; ++py)
        for (int px = 0; px < m_size; ++px) {
            int hits = 0;
            for (int sy = 0; sy < N; ++sy)
                for (int sx = 0; sx < N; ++sx)
                    if (s((px + (sx + 0.5f) / N) * u - ox, (py + (sy + 0.5f) / N) * u - oy)) ++hits;
            if (!hits) continue;
            // Coverage is the share of the 16 samples that hit: 8 hits give 0.5, so an opaque
            // paint lands at half alpha. The paint is asked once, at the pixel centre, even when
            // that point lies outside the shape.
            const float cov = static_cast<float>(hits) / (N * N);
            const Color c = p((px + 0.5f) * u - ox, (py + 0.5f) * u - oy);
            const float a = c.a * cov;
            Color& d = m_px[static_cast<size_t>(py * m_size + px)];
            // Source-over on premultiplied values: the incoming straight colour is multiplied by a
            // here, while the stored one already carries its alpha and is only attenuated.
            d.r = c.r * a + d.r * (1 - a);
            d.g = c.g * a + d.g * (1 - a);
            d.b = c.b * a + d.b * (1 - a);
            d.a = a + d.a * (1 - a);
        }
}

// Returns false when the image cannot be written. The raster is left unchanged; all work is done
// on copies.
bool Raster::WritePng(const std::string& path) const {
    const int n = m_size;
    std::vector<float> rgb(static_cast<size_t>(n * n * 3), 0.0f);
    std::vector<float> alpha(static_cast<size_t>(n * n), 0.0f);
    for (int i = 0; i < n * n; ++i) {
        const Color& c = m_px[static_cast<size_t>(i)];
        alpha[static_cast<size_t>(i)] = c.a;
        // The guard avoids dividing by zero; untouched pixels stay black until the passes below
        // reach them.
        if (c.a > 0) {
            rgb[static_cast<size_t>(i * 3)] = c.r / c.a;
            rgb[static_cast<size_t>(i * 3 + 1)] = c.g / c.a;
            rgb[static_cast<size_t>(i * 3 + 2)] = c.b / c.a;
        }
    }
    // Transparent pixels take their neighbours' colour, so filtering leaves no dark fringe.
    std::vector<bool> known(static_cast<size_t>(n * n));
    for (int i = 0; i < n * n; ++i)
        known[static_cast<size_t>(i)] = alpha[static_cast<size_t>(i)] > 0;
    // Each pass grows the coloured area by one pixel, so colour reaches four pixels out from the
    // drawing. Alpha is not changed, so these pixels remain invisible.
    for (int pass = 0; pass < 4; ++pass) {
        // Pixels filled in this pass are marked in a separate copy. Marking them in `known` would
        // let them feed their neighbours at once and smear colour along the scan direction.
        std::vector<bool> next = known;
        for (int y = 0; y < n; ++y)
            for (int x = 0; x < n; ++x) {
                const size_t i = static_cast<size_t>(y * n + x);
                if (known[i]) continue;
                float acc[3] = {0, 0, 0};
                int cnt = 0;
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx) {
                        const int xx = x + dx, yy = y + dy;
                        if (xx < 0 || yy < 0 || xx >= n || yy >= n) continue;
                        const size_t j = static_cast<size_t>(yy * n + xx);
                        if (!known[j]) continue;
                        for (int k = 0; k < 3; ++k)
                            acc[k] += rgb[j * 3 + static_cast<size_t>(k)];
                        ++cnt;
                    }
                if (!cnt) continue;
                for (int k = 0; k < 3; ++k)
                    rgb[i * 3 + static_cast<size_t>(k)] = acc[k] / cnt;
                next[i] = true;
            }
        known = next;
    }
    std::vector<uint8_t> out(static_cast<size_t>(n * n * 4));
    // Adding 0.5 rounds to nearest where the cast alone would truncate: 0.5 becomes 128.
    auto to8 = [](float v) {
        return static_cast<uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
    };
    for (int i = 0; i < n * n; ++i) {
        for (int k = 0; k < 3; ++k)
            out[static_cast<size_t>(i * 4 + k)] = to8(rgb[static_cast<size_t>(i * 3 + k)]);
        out[static_cast<size_t>(i * 4 + 3)] = to8(alpha[static_cast<size_t>(i)]);
    }
    return stbi_write_png(path.c_str(), n, n, 4, out.data(), n * 4) != 0;
}
