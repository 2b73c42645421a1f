/*
 * Turns profiles, box sizes and outlines into triangle meshes. Lathe, RoundedBox and Extrude
 * append to the same m_mesh: Vertex stores a point with a unit normal and returns its index, and
 * Triangle takes three such indices and settles the winding. Each shape counts its indices from
 * the vertices already present, so several shapes can be added before Take hands the mesh over.
 * Extrude also relies on SignedArea and Triangulate, which are static and touch no builder state.
 */
#include "engine/render/ShapeBuilder.h"

#include <glm/glm.hpp>
#include <glm/gtc/constants.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace eng {
namespace {

// The z part of the 3D cross product: positive when b points to the left of a, zero when they are
// parallel.
float Cross(const glm::vec2& a, const glm::vec2& b) {
    return a.x * b.y - a.y * b.x;
}

// Expects a, b, c counter-clockwise, so an inside point lies left of all three edges. Points on an
// edge count as inside, which stops Triangulate from cutting along a line that passes through
// another corner.
bool InTriangle(const glm::vec2& p, const glm::vec2& a, const glm::vec2& b, const glm::vec2& c) {
    const float d1 = Cross(b - a, p - a), d2 = Cross(c - b, p - b), d3 = Cross(a - c, p - c);
    return d1 >= 0 && d2 >= 0 && d3 >= 0;
}

// The coordinates along one axis of a rounded box: the quarter rounds at both ends, sampled
// so that the flat middle stays one quad.
std::vector<float> RoundedAxis(float half, float radius, int steps) {
    // Gives 2 * (steps + 1) ascending values. For half 1, radius 0.25 and steps 2 they are -1,
    // -0.927, -0.75, 0.75, 0.927, 1; the gap from -0.75 to 0.75 is the flat middle.
    std::vector<float> out;
    const float inner = half - radius;
    for (int k = steps; k >= 0; --k)
        out.push_back(-inner - radius * std::sin(glm::half_pi<float>() * static_cast<float>(k) /
                                                 static_cast<float>(steps)));
    for (int k = 0; k <= steps; ++k)
        out.push_back(inner + radius * std::sin(glm::half_pi<float>() * static_cast<float>(k) /
                                                static_cast<float>(steps)));
    return out;
}

}  // namespace

// The normal may have any length. One too short to normalise becomes +y, so no division by zero
// reaches the mesh. Indices are 16 bits wide, so one builder can address at most 65536 vertices
// over all its shapes.
uint16_t ShapeBuilder::Vertex(const glm::vec3& p, const glm::vec3& n) {
    const float len = glm::length(n);
    m_mesh.vertices.push_back({p, len > 1e-8f ? n / len : glm::vec3(0, 1, 0)});
    return static_cast<uint16_t>(m_mesh.vertices.size() - 1);
}

// Callers may pass the corners in either order: b and c are swapped when the face normal g points
// against the sum of the three vertex normals. The vertices must therefore already carry their
// final normals.
void ShapeBuilder::Triangle(uint16_t a, uint16_t b, uint16_t c) {
    const auto& v = m_mesh.vertices;
    const glm::vec3 g = glm::cross(v[b].position - v[a].position, v[c].position - v[a].position);
    if (glm::dot(g, g) < 1e-14f) return;  // collapsed corners of rounded shapes
    if (glm::dot(g, v[a].normal + v[b].normal + v[c].normal) < 0) std::swap(b, c);
    m_mesh.indices.insert(m_mesh.indices.end(), {a, b, c});
}

void ShapeBuilder::Lathe(const std::vector<glm::vec2>& profile, int segments, bool capBottom,
                         bool capTop) {
    if (profile.size() < 2) return;
    segments = std::max(segments, 3);
    const auto base = static_cast<uint16_t>(m_mesh.vertices.size());
    const size_t n = profile.size();
    // Each ring has one vertex more than segments, the last at the same place as the first, so i +
    // 1 needs no wrapping. With 8 segments a row is 9 long, and at(2, 3) is base + 21.
    const int row = segments + 1;
    for (size_t j = 0; j < n; ++j) {
        const glm::vec2 prev = profile[j == 0 ? 0 : j - 1];
        const glm::vec2 next = profile[j + 1 < n ? j + 1 : n - 1];
        // The slope is taken across both neighbours of a point, or from the single neighbour at
        // either end of the profile.
        const glm::vec2 t = next - prev;
        // (dr, dy) turned a quarter clockwise: outwards for a profile that rises.
        glm::vec2 pn(t.y, -t.x);
        // Neighbours that coincide give no slope, and normalising a zero vector would yield NaN,
        // so the normal points straight out from the axis.
        if (glm::length(pn) < 1e-8f) pn = {1, 0};
        pn = glm::normalize(pn);
        for (int i = 0; i <= segments; ++i) {
            const float a =
                glm::two_pi<float>() * static_cast<float>(i) / static_cast<float>(segments);
            const float c = std::cos(a), s = std::sin(a);
            const float r = profile[j].x;
            Vertex({r * c, profile[j].y, r * s}, {pn.x * c, pn.y, pn.x * s});
        }
    }
    const auto at = [&](size_t j, int i) {
        return static_cast<uint16_t>(base + j * static_cast<size_t>(row) + static_cast<size_t>(i));
    };
    for (size_t j = 0; j + 1 < n; ++j)
        for (int i = 0; i < segments; ++i) {
            Triangle(at(j, i), at(j + 1, i), at(j, i + 1));
            Triangle(at(j + 1, i), at(j + 1, i + 1), at(j, i + 1));
        }
    // A cap gets its own rim vertices instead of reusing the side's, because its normal is
    // straight up or down and the rim should shade as a hard edge. A radius of zero leaves no hole
    // to close.
    const auto cap = [&](const glm::vec2& p, float ny) {
        if (p.x <= 0) return;
        const glm::vec3 nrm(0, ny, 0);
        const uint16_t centre = Vertex({0, p.y, 0}, nrm);
        const auto first = static_cast<uint16_t>(m_mesh.vertices.size());
        for (int i = 0; i <= segments; ++i) {
            const float a =
                glm::two_pi<float>() * static_cast<float>(i) / static_cast<float>(segments);
            Vertex({p.x * std::cos(a), p.y, p.x * std::sin(a)}, nrm);
        }
        for (int i = 0; i < segments; ++i)
            Triangle(centre, static_cast<uint16_t>(first + i),
                     static_cast<uint16_t>(first + i + 1));
    };
    if (capBottom) cap(profile.front(), -1.0f);
    if (capTop) cap(profile.back(), 1.0f);
}

void ShapeBuilder::RoundedBox(const glm::vec3& half, float radius, int steps) {
    // A radius above the smallest half size would make the inner box negative and put the lower
    // clamp bound above the upper one. At least one step is needed because RoundedAxis divides by
    // steps.
    radius = std::clamp(radius, 0.0f, std::min({half.x, half.y, half.z}));
    steps = std::max(steps, 1);
    const glm::vec3 inner = half - glm::vec3(radius);
    const std::array<std::vector<float>, 3> axis = {RoundedAxis(half.x, radius, steps),
                                                    RoundedAxis(half.y, radius, steps),
                                                    RoundedAxis(half.z, radius, steps)};
    // Each face: the fixed axis at +-half, a grid over the other two. A grid point is pushed
    // out from the inner box along the direction it lies in, so the rounds are true arcs.
    for (int fixed = 0; fixed < 3; ++fixed)
        for (float sign : {-1.0f, 1.0f}) {
            const int u = (fixed + 1) % 3, v = (fixed + 2) % 3;
            const auto base = static_cast<uint16_t>(m_mesh.vertices.size());
            const size_t nu = axis[u].size(), nv = axis[v].size();
            for (size_t a = 0; a < nu; ++a)
                for (size_t b = 0; b < nv; ++b) {
                    glm::vec3 p(0.0f);
                    p[fixed] = sign * half[fixed];
                    p[u] = axis[u][a];
                    p[v] = axis[v][b];
                    // The nearest point of the inner box is the centre of the rounding. For half 1
                    // and radius 0.25, the grid corner (1, 1, 1) has core 0.75 on each axis and
                    // lands at about 0.894 on each axis.
                    const glm::vec3 core = glm::clamp(p, -inner, inner);
                    glm::vec3 d = p - core;
                    // With radius 0 the inner box reaches the surface and d vanishes, so the
                    // face's own direction serves as normal. The repeated axis values then give
                    // zero-area triangles, which Triangle drops.
                    if (glm::length(d) < 1e-8f) {
                        d = glm::vec3(0.0f);
                        d[fixed] = sign;
                    }
                    d = glm::normalize(d);
                    Vertex(radius > 0 ? core + d * radius : p, d);
                }
            for (size_t a = 0; a + 1 < nu; ++a)
                for (size_t b = 0; b + 1 < nv; ++b) {
                    const auto i00 = static_cast<uint16_t>(base + a * nv + b);
                    const auto i01 = static_cast<uint16_t>(i00 + 1);
                    const auto i10 = static_cast<uint16_t>(i00 + nv);
                    const auto i11 = static_cast<uint16_t>(i10 + 1);
                    Triangle(i00, i10, i11);
                    Triangle(i00, i11, i01);
                }
        }
}

void ShapeBuilder::Extrude(const std::vector<glm::vec2>& outlineIn, float z0, float z1,
                           float smoothDegrees) {
    if (outlineIn.size() < 3) return;
    std::vector<glm::vec2> outline = outlineIn;
    // The side normals below turn each edge a quarter clockwise, which points outwards only on a
    // counter-clockwise outline.
    if (SignedArea(outline) < 0) std::reverse(outline.begin(), outline.end());
    const std::vector<uint16_t> tris = Triangulate(outline);
    // Leaving here, before the first Vertex call, keeps a degenerate outline from adding walls
    // without caps.
    if (tris.empty()) return;
    if (z0 > z1) std::swap(z0, z1);
    const size_t n = outline.size();

    // Caps: +z and -z, the same triangles.
    for (float z : {z0, z1}) {
        const glm::vec3 nrm(0, 0, z == z1 ? 1.0f : -1.0f);
        const auto base = static_cast<uint16_t>(m_mesh.vertices.size());
        for (const glm::vec2& p : outline)
            Vertex({p.x, p.y, z}, nrm);
        for (size_t i = 0; i < tris.size(); i += 3)
            Triangle(static_cast<uint16_t>(base + tris[i]),
                     static_cast<uint16_t>(base + tris[i + 1]),
                     static_cast<uint16_t>(base + tris[i + 2]));
    }

    // Sides: one quad per edge; at each end the normal is shared with the neighbouring edge
    // when the outline bends gently there.
    std::vector<glm::vec2> edgeNormal(n);
    for (size_t i = 0; i < n; ++i) {
        const glm::vec2 d = outline[(i + 1) % n] - outline[i];
        const glm::vec2 en(d.y, -d.x);  // outwards for a counter-clockwise outline
        edgeNormal[i] = glm::length(en) > 1e-8f ? glm::normalize(en) : glm::vec2(0, 0);
    }
    const float cosLimit = std::cos(glm::radians(smoothDegrees));
    // Normal of edge at the corner it shares with other. At the default 35 degrees the limit is
    // about 0.819: a regular 24-gon turns 15 degrees per corner (0.966) and is averaged, while a
    // square's corner (0) keeps the edge's own normal. The length check covers opposite normals
    // that cancel out.
    const auto cornerNormal = [&](size_t edge, size_t other) {
        const glm::vec2 a = edgeNormal[edge], b = edgeNormal[other];
        if (glm::dot(a, b) >= cosLimit) {
            const glm::vec2 s = a + b;
            if (glm::length(s) > 1e-6f) return glm::normalize(s);
        }
        return a;
    };
    for (size_t i = 0; i < n; ++i) {
        // A repeated outline point makes an edge of no length, marked above by a zero normal; it
        // has no wall to draw.
        if (edgeNormal[i] == glm::vec2(0, 0)) continue;
        const size_t j = (i + 1) % n;
        const glm::vec2 na = cornerNormal(i, (i + n - 1) % n);
        const glm::vec2 nb = cornerNormal(i, j);
        const glm::vec2 a = outline[i], b = outline[j];
        // Every edge gets four vertices of its own, so a sharp corner can hold two different
        // normals at one position.
        const uint16_t a0 = Vertex({a.x, a.y, z0}, {na.x, na.y, 0});
        const uint16_t a1 = Vertex({a.x, a.y, z1}, {na.x, na.y, 0});
        const uint16_t b0 = Vertex({b.x, b.y, z0}, {nb.x, nb.y, 0});
        const uint16_t b1 = Vertex({b.x, b.y, z1}, {nb.x, nb.y, 0});
        Triangle(a0, b0, b1);
        Triangle(a0, b1, a1);
    }
}

// Moves the mesh out instead of copying it, so call this once all shapes have been added.
MeshData ShapeBuilder::Take() {
    return std::move(m_mesh);
}

// The shoelace sum, with the last point joined to the first. The unit square (0,0), (1,0), (1,1),
// (0,1) gives 1, and the same points reversed give -1.
float ShapeBuilder::SignedArea(const std::vector<glm::vec2>& outline) {
    float area = 0;
    for (size_t i = 0; i < outline.size(); ++i)
        area += Cross(outline[i], outline[(i + 1) % outline.size()]);
    return area * 0.5f;
}

std::vector<uint16_t> ShapeBuilder::Triangulate(const std::vector<glm::vec2>& outline) {
    std::vector<uint16_t> out;
    const size_t n = outline.size();
    // Outline indices have to fit in 16 bits.
    if (n < 3 || n > 0xFFFF) return out;
    const float area = SignedArea(outline);
    if (std::abs(area) < 1e-12f) return out;
    std::vector<uint16_t> ring(n);
    for (size_t i = 0; i < n; ++i)
        ring[i] = static_cast<uint16_t>(area > 0 ? i : n - 1 - i);  // walk counter-clockwise
    size_t guard = 0;
    // Each pass shortens the ring by one corner, either by clipping an ear or by dropping a
    // corner. For (0,0), (4,0), (1,1), (0,4), corner 0 is refused because (1,1) lies inside its
    // triangle; corner 1 is clipped as 0, 1, 2, and the remaining ring gives 0, 2, 3.
    while (ring.size() > 3 && guard < n * n) {
        ++guard;
        bool clipped = false;
        for (size_t i = 0; i < ring.size(); ++i) {
            const size_t ip = (i + ring.size() - 1) % ring.size(), in = (i + 1) % ring.size();
            const glm::vec2 a = outline[ring[ip]], b = outline[ring[i]], c = outline[ring[in]];
            if (Cross(b - a, c - b) <= 0) continue;  // reflex or straight: not an ear
            bool empty = true;
            for (size_t k = 0; k < ring.size() && empty; ++k) {
                if (k == ip || k == i || k == in) continue;
                const glm::vec2 p = outline[ring[k]];
                // Compared by position, not index: an outline that visits a point twice would
                // otherwise block the ears that touch it.
                if (p == a || p == b || p == c) continue;
                empty = !InTriangle(p, a, b, c);
            }
            if (!empty) continue;
            out.insert(out.end(), {ring[ip], ring[i], ring[in]});
            ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(i));
            clipped = true;
            break;
        }
        if (!clipped) {
            // Collinear leftovers or a self-touching outline: drop the flattest corner.
            ring.erase(ring.begin());
        }
    }
    if (ring.size() == 3) {
        const glm::vec2 a = outline[ring[0]], b = outline[ring[1]], c = outline[ring[2]];
        // A last triangle that is flat or turned the wrong way is left out.
        if (Cross(b - a, c - b) > 0) out.insert(out.end(), {ring[0], ring[1], ring[2]});
    }
    return out;
}

}  // namespace eng
