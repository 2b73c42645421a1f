#include "engine/render/PrimitiveMesh.h"

#include <glm/glm.hpp>
#include <glm/gtc/constants.hpp>

#include <algorithm>
#include <cmath>

#include "engine/render/ShapeBuilder.h"

namespace eng {
namespace {

// Around the axis of round meshes. Spheres, capsules and tori (heads, bodies, rims) are small on
// screen and many: fewer segments, as the software renderer shades every vertex on one thread.
constexpr int kSegments = 32;
constexpr int kSmallSegments = 20;

// A point of a lathe profile: radius, height and the profile normal (radial, up).
struct ProfilePoint {
    float r, y, nr, ny;
};

class MeshBuilder {
  public:
    explicit MeshBuilder(int segments) : m_segments(segments) {}
    uint16_t Vertex(glm::vec3 p, glm::vec3 n) {
        m_mesh.vertices.push_back({p, glm::normalize(n)});
        return static_cast<uint16_t>(m_mesh.vertices.size() - 1);
    }
    // Winds every triangle the same way relative to its normals, whatever order it is given in:
    // the geometric normal cross(b - a, c - a) points outwards.
    void Triangle(uint16_t a, uint16_t b, uint16_t c) {
        const auto& v = m_mesh.vertices;
        const glm::vec3 g =
            glm::cross(v[b].position - v[a].position, v[c].position - v[a].position);
        const glm::vec3 n = v[a].normal + v[b].normal + v[c].normal;
        if (glm::dot(g, n) < 0) std::swap(b, c);
        m_mesh.indices.insert(m_mesh.indices.end(), {a, b, c});
    }
    void Quad(uint16_t a, uint16_t b, uint16_t c, uint16_t d) {  // a-b-c-d around the edge
        Triangle(a, b, c);
        Triangle(a, c, d);
    }
    void Face(glm::vec3 centre, glm::vec3 u, glm::vec3 v) {
        const glm::vec3 n = glm::cross(u, v);
        Quad(Vertex(centre - u - v, n), Vertex(centre + u - v, n), Vertex(centre + u + v, n),
             Vertex(centre - u + v, n));
    }
    void Lathe(const std::vector<ProfilePoint>& profile) { Lathe(profile, m_segments); }
    void Lathe(const std::vector<ProfilePoint>& profile, int segments) {
        const auto base = static_cast<uint16_t>(m_mesh.vertices.size());
        for (const ProfilePoint& p : profile)
            for (int i = 0; i <= segments; ++i) {
                const float a = glm::two_pi<float>() * static_cast<float>(i) / segments;
                const float c = std::cos(a), s = std::sin(a);
                Vertex({p.r * c, p.y, p.r * s}, {p.nr * c, p.ny, p.nr * s});
            }
        const int row = segments + 1;
        for (size_t j = 0; j + 1 < profile.size(); ++j)
            for (int i = 0; i < segments; ++i) {
                const auto at = [&](size_t jj, int ii) {
                    return static_cast<uint16_t>(base + jj * row + static_cast<size_t>(ii));
                };
                const bool degenerateLow = profile[j].r == 0.0f;
                const bool degenerateHigh = profile[j + 1].r == 0.0f;
                if (!degenerateLow) Triangle(at(j, i), at(j + 1, i), at(j, i + 1));
                if (!degenerateHigh) Triangle(at(j + 1, i), at(j + 1, i + 1), at(j, i + 1));
            }
    }
    void Disc(float y, float inner, float outer, float ny) {
        const auto base = static_cast<uint16_t>(m_mesh.vertices.size());
        const glm::vec3 n(0, ny, 0);
        if (inner <= 0) Vertex({0, y, 0}, n);
        for (int i = 0; i <= m_segments; ++i) {
            const float a = glm::two_pi<float>() * static_cast<float>(i) / m_segments;
            const float c = std::cos(a), s = std::sin(a);
            Vertex({outer * c, y, outer * s}, n);
            if (inner > 0) Vertex({inner * c, y, inner * s}, n);
        }
        for (int i = 0; i < m_segments; ++i) {
            if (inner <= 0) {
                Triangle(base, static_cast<uint16_t>(base + 1 + i),
                         static_cast<uint16_t>(base + 2 + i));
            } else {
                const auto o0 = static_cast<uint16_t>(base + 2 * i);
                Quad(o0, static_cast<uint16_t>(o0 + 2), static_cast<uint16_t>(o0 + 3),
                     static_cast<uint16_t>(o0 + 1));
            }
        }
    }
    MeshData Take() { return std::move(m_mesh); }

  private:
    MeshData m_mesh;
    int m_segments;
};

// Angles are measured up from the horizontal: -90 is the bottom pole, 0 the equator, 90 the top.
// The result has steps + 1 points, both ends included.
std::vector<ProfilePoint> Arc(float centreY, float radius, float fromDeg, float toDeg, int steps) {
    std::vector<ProfilePoint> out;
    for (int i = 0; i <= steps; ++i) {
        const float a = glm::radians(fromDeg + (toDeg - fromDeg) * static_cast<float>(i) / steps);
        const float c = std::cos(a), s = std::sin(a);
        // The float cosine of 90 degrees is tiny but not 0; snapping it lets Lathe recognise the
        // pole.
        out.push_back({std::abs(c) < 1e-6f ? 0.0f : radius * c, centreY + radius * s, c, s});
    }
    return out;
}

std::vector<glm::vec2> ArchOutline(int kSteps) {
    constexpr float kOuter = 0.5f, kInner = 0.38f;
    std::vector<glm::vec2> out = {{kOuter, -0.5f}};
    for (int i = 0; i <= kSteps; ++i) {
        const float a = glm::pi<float>() * static_cast<float>(i) / kSteps;
        out.push_back({kOuter * std::cos(a), kOuter * std::sin(a)});
    }
    out.push_back({-kOuter, -0.5f});
    out.push_back({-kInner, -0.5f});
    for (int i = kSteps; i >= 0; --i) {
        const float a = glm::pi<float>() * static_cast<float>(i) / kSteps;
        out.push_back({kInner * std::cos(a), kInner * std::sin(a)});
    }
    out.push_back({kInner, -0.5f});
    return out;
}

// The classic heart curve, scaled to span -0.5..0.5 both ways.
std::vector<glm::vec2> HeartOutline(int kSteps) {
    std::vector<glm::vec2> out;
    glm::vec2 lo(1e9f), hi(-1e9f);
    for (int i = 0; i < kSteps; ++i) {
        const float t = glm::two_pi<float>() * static_cast<float>(i) / kSteps;
        const float s = std::sin(t);
        const glm::vec2 p(16.0f * s * s * s, 13.0f * std::cos(t) - 5.0f * std::cos(2 * t) -
                                                 2.0f * std::cos(3 * t) - std::cos(4 * t));
        out.push_back(p);
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    for (glm::vec2& p : out)
        p = (p - lo) / (hi - lo) - glm::vec2(0.5f);
    return out;
}

}  // namespace

MeshData PrimitiveMesh::Build(PrimitiveType type, MeshDetail detail) {
    const bool coarse = detail == MeshDetail::Coarse && HasCoarse(type);
    // Segments of the full build, or about a third of them for the coarse one: a multiple of
    // four, so the outline still reaches the unit cube's faces.
    const auto seg = [coarse](int full) {
        return coarse ? std::max(8, (full / 3 + 3) / 4 * 4) : full;
    };
    MeshBuilder b(seg(kSegments));
    ShapeBuilder shape;
    switch (type) {
        case PrimitiveType::RoundedBox:
            // Two steps per round: the most drawn mesh of the studio (sofas, carpets, bodies).
            shape.RoundedBox(glm::vec3(0.5f), 0.15f, coarse ? 1 : 2);
            return shape.Take();
        case PrimitiveType::Skirt:
            shape.Lathe({{0.5f, -0.5f},
                         {0.47f, -0.3f},
                         {0.4f, -0.08f},
                         {0.3f, 0.15f},
                         {0.21f, 0.36f},
                         {0.17f, 0.5f}},
                        seg(32), true, true);
            return shape.Take();
        case PrimitiveType::Vase:
            shape.Lathe({{0.24f, -0.5f},
                         {0.4f, -0.4f},
                         {0.5f, -0.2f},
                         {0.47f, 0.0f},
                         {0.33f, 0.2f},
                         {0.2f, 0.33f},
                         {0.19f, 0.42f},
                         {0.27f, 0.5f}},
                        seg(24), true, true);
            return shape.Take();
        case PrimitiveType::LampShade:
            shape.Lathe({{0.5f, -0.5f}, {0.3f, 0.5f}}, seg(24), true, true);
            return shape.Take();
        case PrimitiveType::Arch:
            shape.Extrude(ArchOutline(coarse ? 8 : 20), -0.5f, 0.5f);
            return shape.Take();
        case PrimitiveType::Heart:
            shape.Extrude(HeartOutline(coarse ? 20 : 48), -0.5f, 0.5f);
            return shape.Take();
        case PrimitiveType::Gem:
            shape.Lathe({{0.0f, -0.5f}, {0.5f, 0.1f}, {0.32f, 0.5f}}, 8, false, true);
            return shape.Take();
        case PrimitiveType::Bead: {
            // Small things on figures and furniture: a sphere at a tenth of the triangles.
            std::vector<glm::vec2> profile;
            const int rings = coarse ? 4 : 8;
            for (int i = 0; i <= rings; ++i) {
                const float a =
                    glm::pi<float>() * (static_cast<float>(i) / static_cast<float>(rings) - 0.5f);
                profile.push_back(
                    {i == 0 || i == rings ? 0.0f : 0.5f * std::cos(a), 0.5f * std::sin(a)});
            }
            shape.Lathe(profile, coarse ? 8 : 12, false, false);
            return shape.Take();
        }
        case PrimitiveType::Box: {
            const float h = 0.5f;
            b.Face({h, 0, 0}, {0, h, 0}, {0, 0, h});
            b.Face({-h, 0, 0}, {0, 0, h}, {0, h, 0});
            b.Face({0, h, 0}, {0, 0, h}, {h, 0, 0});
            b.Face({0, -h, 0}, {h, 0, 0}, {0, 0, h});
            b.Face({0, 0, h}, {h, 0, 0}, {0, h, 0});
            b.Face({0, 0, -h}, {0, h, 0}, {h, 0, 0});
            break;
        }
        case PrimitiveType::Plane:
            b.Face({0, 0, 0}, {0, 0, 0.5f}, {0.5f, 0, 0});
            break;
        case PrimitiveType::Quad:
            b.Face({0, 0, 0}, {0, 0.5f, 0}, {0.5f, 0, 0});
            break;
        case PrimitiveType::Cylinder:
            b.Lathe({{0.5f, -0.5f, 1, 0}, {0.5f, 0.5f, 1, 0}});
            b.Disc(0.5f, 0, 0.5f, 1);
            b.Disc(-0.5f, 0, 0.5f, -1);
            break;
        case PrimitiveType::Cone: {
            // The side normal is perpendicular to the slant from the rim (0.5, -0.5) to the tip.
            const glm::vec2 n = glm::normalize(glm::vec2(1.0f, 0.5f));
            b.Lathe({{0.5f, -0.5f, n.x, n.y}, {0.0f, 0.5f, n.x, n.y}});
            b.Disc(-0.5f, 0, 0.5f, -1);
            break;
        }
        case PrimitiveType::Sphere:
            b.Lathe(Arc(0, 0.5f, -90, 90, coarse ? 4 : 10), seg(kSmallSegments));
            break;
        case PrimitiveType::Capsule: {
            auto profile = Arc(-0.25f, 0.25f, -90, 0, coarse ? 2 : 5);
            auto top = Arc(0.25f, 0.25f, 0, 90, coarse ? 2 : 5);
            profile.insert(profile.end(), top.begin(), top.end());
            b.Lathe(profile, seg(kSmallSegments));
            break;
        }
        case PrimitiveType::Torus: {
            std::vector<ProfilePoint> profile;
            const int steps =
                coarse ? 8 : 12;  // a multiple of four: the tube reaches its top and bottom
            for (int i = 0; i <= steps; ++i) {
                const float a = glm::two_pi<float>() * static_cast<float>(i) / steps;
                const float c = std::cos(a), s = std::sin(a);
                profile.push_back({0.4f + 0.1f * c, 0.1f * s, c, s});
            }
            b.Lathe(profile, seg(24));
            break;
        }
        case PrimitiveType::Ring:
            b.Disc(0, 0.4f, 0.5f, 1);
            break;
    }
    return b.Take();
}

bool PrimitiveMesh::HasCoarse(PrimitiveType type) {
    switch (type) {
        case PrimitiveType::Box:
        case PrimitiveType::Plane:
        case PrimitiveType::Quad:
        case PrimitiveType::Gem:
            return false;
        default:
            return true;
    }
}

// The match is exact, including case. An unknown name gives nullopt, and the caller chooses the
// fallback.
std::optional<PrimitiveType> PrimitiveMesh::FromName(std::string_view name) {
    for (PrimitiveType t : All())
        if (name == Name(t)) return t;
    return std::nullopt;
}

const char* PrimitiveMesh::Name(PrimitiveType type) {
    switch (type) {
        case PrimitiveType::Box:
            return "box";
        case PrimitiveType::Plane:
            return "plane";
        case PrimitiveType::Quad:
            return "quad";
        case PrimitiveType::Cylinder:
            return "cylinder";
        case PrimitiveType::Cone:
            return "cone";
        case PrimitiveType::Sphere:
            return "sphere";
        case PrimitiveType::Capsule:
            return "capsule";
        case PrimitiveType::Torus:
            return "torus";
        case PrimitiveType::Ring:
            return "ring";
        case PrimitiveType::RoundedBox:
            return "roundedbox";
        case PrimitiveType::Skirt:
            return "skirt";
        case PrimitiveType::Vase:
            return "vase";
        case PrimitiveType::LampShade:
            return "lampshade";
        case PrimitiveType::Arch:
            return "arch";
        case PrimitiveType::Heart:
            return "heart";
        case PrimitiveType::Gem:
            return "gem";
        case PrimitiveType::Bead:
            return "bead";
    }
    return "box";
}

const std::array<PrimitiveType, kPrimitiveCount>& PrimitiveMesh::All() {
    // Built on the first call and kept for the whole run, so the returned reference stays valid.
    // Too small a count would not compile; too large a one would fill the spare entries with Box.
    static const std::array<PrimitiveType, kPrimitiveCount> all = {
        PrimitiveType::Box,        PrimitiveType::Plane, PrimitiveType::Quad,
        PrimitiveType::Cylinder,   PrimitiveType::Cone,  PrimitiveType::Sphere,
        PrimitiveType::Capsule,    PrimitiveType::Torus, PrimitiveType::Ring,
        PrimitiveType::RoundedBox, PrimitiveType::Skirt, PrimitiveType::Vase,
        PrimitiveType::LampShade,  PrimitiveType::Arch,  PrimitiveType::Heart,
        PrimitiveType::Gem,        PrimitiveType::Bead};
    return all;
}

}  // namespace eng
