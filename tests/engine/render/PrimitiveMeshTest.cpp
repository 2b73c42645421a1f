#include <gtest/gtest.h>

#include <string>

#include <glm/glm.hpp>
#include <glm/gtc/constants.hpp>

#include <algorithm>
#include <vector>

#include "engine/render/PrimitiveMesh.h"
#include "engine/render/ShapeBuilder.h"

using namespace eng;

namespace {

// The corners of the box around a mesh as built, before any object scale. A flat mesh has the same
// value in min and max on its thin axis.
struct Extent {
    PrimitiveType type;
    glm::vec3 min, max;
};

// What each mesh is documented to span.
const Extent kExtents[] = {
    {PrimitiveType::Box, {-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}},
    {PrimitiveType::Plane, {-0.5f, 0, -0.5f}, {0.5f, 0, 0.5f}},
    {PrimitiveType::Quad, {-0.5f, -0.5f, 0}, {0.5f, 0.5f, 0}},
    {PrimitiveType::Cylinder, {-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}},
    {PrimitiveType::Cone, {-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}},
    {PrimitiveType::Sphere, {-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}},
    {PrimitiveType::Capsule, {-0.25f, -0.5f, -0.25f}, {0.25f, 0.5f, 0.25f}},
    {PrimitiveType::Torus, {-0.5f, -0.1f, -0.5f}, {0.5f, 0.1f, 0.5f}},
    {PrimitiveType::Ring, {-0.5f, 0, -0.5f}, {0.5f, 0, 0.5f}},
    {PrimitiveType::RoundedBox, {-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}},
    {PrimitiveType::Skirt, {-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}},
    {PrimitiveType::Vase, {-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}},
    {PrimitiveType::LampShade, {-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}},
    {PrimitiveType::Arch, {-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}},
    {PrimitiveType::Heart, {-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}},
    {PrimitiveType::Gem, {-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}},
    {PrimitiveType::Bead, {-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}},
};

// Signed volume by the divergence theorem: positive and equal to the enclosed volume for a
// closed mesh wound outwards.
float SignedVolume(const MeshData& m) {
    // Each triangle spans a tetrahedron with the origin, and the triple product is six times its
    // signed volume, hence the division at the end. Parts outside the solid are counted once
    // positive and once negative and cancel. Doubles keep the rounding of many small terms out of
    // the sum.
    double v = 0;
    for (size_t i = 0; i + 2 < m.indices.size(); i += 3) {
        const glm::dvec3 a(m.vertices[m.indices[i]].position);
        const glm::dvec3 b(m.vertices[m.indices[i + 1]].position);
        const glm::dvec3 c(m.vertices[m.indices[i + 2]].position);
        v += glm::dot(a, glm::cross(b, c));
    }
    return static_cast<float>(v / 6.0);
}

}  // namespace

TEST(PrimitiveMesh, EveryMeshIsClosedOverItsBoundsAndWoundOutwards) {
    ASSERT_EQ(std::size(kExtents), kPrimitiveCount);
    // The coarse builds stand in for the full ones on screen: the same bounds and winding.
    for (const MeshDetail detail : {MeshDetail::Full, MeshDetail::Coarse})
        for (const Extent& e : kExtents) {
            SCOPED_TRACE(std::string(PrimitiveMesh::Name(e.type)) +
                         (detail == MeshDetail::Coarse ? " coarse" : ""));
            const MeshData m = PrimitiveMesh::Build(e.type, detail);
            if (detail == MeshDetail::Coarse && PrimitiveMesh::HasCoarse(e.type)) {
                EXPECT_LT(m.indices.size(), PrimitiveMesh::Build(e.type).indices.size() * 2 / 3);
            }
            ASSERT_FALSE(m.vertices.empty());
            ASSERT_EQ(m.indices.size() % 3, 0u);
            glm::vec3 lo(1e9f), hi(-1e9f);
            for (const MeshVertex& v : m.vertices) {
                EXPECT_NEAR(glm::length(v.normal), 1.0f, 1e-4f);
                lo = glm::min(lo, v.position);
                hi = glm::max(hi, v.position);
            }
            for (int i = 0; i < 3; ++i) {
                EXPECT_NEAR(lo[i], e.min[i], 1e-3f);
                EXPECT_NEAR(hi[i], e.max[i], 1e-3f);
            }
            // The renderer culls by winding: cross(b - a, c - a) must agree with the normals.
            int inward = 0;
            for (size_t i = 0; i < m.indices.size(); i += 3) {
                ASSERT_LT(m.indices[i + 2], m.vertices.size());
                const MeshVertex& a = m.vertices[m.indices[i]];
                const MeshVertex& b = m.vertices[m.indices[i + 1]];
                const MeshVertex& c = m.vertices[m.indices[i + 2]];
                const glm::vec3 g = glm::cross(b.position - a.position, c.position - a.position);
                if (glm::dot(g, a.normal + b.normal + c.normal) < 0) ++inward;
            }
            EXPECT_EQ(inward, 0);
            // Closed meshes point their normals away from the centre.
            if (e.type == PrimitiveType::Box || e.type == PrimitiveType::Sphere ||
                e.type == PrimitiveType::Capsule || e.type == PrimitiveType::Cylinder ||
                e.type == PrimitiveType::RoundedBox || e.type == PrimitiveType::LampShade ||
                e.type == PrimitiveType::Bead) {
                for (const MeshVertex& v : m.vertices)
                    EXPECT_GT(glm::dot(v.normal, v.position), 0.0f);
            }
        }
}

TEST(PrimitiveMesh, NamesRoundTripAndUnknownNamesAreRejected) {
    for (PrimitiveType t : PrimitiveMesh::All())
        EXPECT_EQ(PrimitiveMesh::FromName(PrimitiveMesh::Name(t)), t);
    // Names are matched by case, so a capitalised one is unknown.
    EXPECT_FALSE(PrimitiveMesh::FromName("Box"));
    EXPECT_FALSE(PrimitiveMesh::FromName(""));
    EXPECT_FALSE(PrimitiveMesh::FromName("teapot"));
}

TEST(PrimitiveMesh, ProceduralSolidsEncloseTheVolumeTheirShapeHas) {
    struct Case {
        PrimitiveType type;
        float lo, hi;  // expected volume range
    };
    // A rounded unit box loses (8 - 4pi/3) r^3 at the corners and (4 - pi) r^2 (12 edges)...
    const float r = 0.15f;
    // With r = 0.15 the corners take about 0.0129 and the edges 0.0406, which leaves about 0.9466.
    // The twelve edges lose (1 - pi/4) r^2 each per unit of length, which makes the factor 3 (4 -
    // pi), and 1 - 2r is the straight part between two corners.
    const float rounded = 1.0f - (8.0f - 4.0f / 3.0f * glm::pi<float>()) * r * r * r -
                          3.0f * (4.0f - glm::pi<float>()) * r * r * (1.0f - 2.0f * r);
    // Flat facets cut into round shapes, so most ranges with a formula end at the exact volume and
    // leave room below it. The lamp shade may have 0.487 to 0.513, and the arch about 0.273 to
    // 0.286.
    const Case cases[] = {
        {PrimitiveType::RoundedBox, rounded * 0.99f, rounded * 1.01f},
        // Frustum: pi h/3 (R^2 + Rr + r^2), less a little for the 24-gon.
        {PrimitiveType::LampShade, 0.95f * glm::pi<float>() / 3.0f * (0.25f + 0.15f + 0.09f),
         glm::pi<float>() / 3.0f * (0.25f + 0.15f + 0.09f)},
        {PrimitiveType::Skirt, 0.2f, 0.45f},
        {PrimitiveType::Vase, 0.25f, 0.6f},
        // Two legs and a half ring, all 0.12 wide and 1 deep.
        {PrimitiveType::Arch,
         0.99f * (2 * 0.12f * 0.5f + glm::half_pi<float>() * (0.25f - 0.38f * 0.38f)) - 0.01f,
         2 * 0.12f * 0.5f + glm::half_pi<float>() * (0.25f - 0.38f * 0.38f)},
        {PrimitiveType::Heart, 0.5f, 0.8f},
        {PrimitiveType::Gem, 0.05f, 0.4f},
        // A sphere (pi / 6) less what the 12-gon rings cut off.
        {PrimitiveType::Bead, 0.85f * glm::pi<float>() / 6.0f, glm::pi<float>() / 6.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(PrimitiveMesh::Name(c.type));
        const float v = SignedVolume(PrimitiveMesh::Build(c.type));
        EXPECT_GE(v, c.lo);
        EXPECT_LE(v, c.hi);
    }
}

TEST(ShapeBuilder, EarClippingCoversConcaveOutlinesExactly) {
    // Both windings, notches and a corner without a bend are covered. In the last outline, cutting
    // off the point (1, 0) as an ear of its own would give a triangle of zero area, which the
    // check below refuses.
    const std::vector<std::vector<glm::vec2>> outlines = {
        {{0, 0}, {1, 0}, {1, 1}, {0, 1}},                                        // square
        {{0, 0}, {0, 1}, {1, 1}, {1, 0}},                                        // clockwise square
        {{0, 0}, {3, 0}, {3, 3}, {2, 3}, {2, 1}, {1, 1}, {1, 3}, {0, 3}},        // U shape
        {{0, 0}, {2, 0}, {2, 0.5f}, {1, 0.5f}, {1, 1}, {2, 1}, {2, 2}, {0, 2}},  // C shape
        {{0, 0}, {1, 0}, {2, 0}, {2, 1}, {0, 1}},  // a straight corner on an edge
    };
    for (size_t k = 0; k < outlines.size(); ++k) {
        SCOPED_TRACE(k);
        const auto& o = outlines[k];
        const std::vector<uint16_t> tris = ShapeBuilder::Triangulate(o);
        ASSERT_EQ(tris.size() % 3, 0u);
        float area = 0;
        for (size_t i = 0; i < tris.size(); i += 3) {
            const glm::vec2 a = o[tris[i]], b = o[tris[i + 1]], c = o[tris[i + 2]];
            // Half the cross product of two edges: positive for a counter-clockwise triangle, even
            // when the outline itself runs clockwise.
            const float t = 0.5f * ((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x));
            EXPECT_GT(t, 0.0f);  // every triangle counter-clockwise
            area += t;
        }
        // A triangle laid across a notch would add area. The U shape, for example, must give 9 - 2
        // = 7 and not the 9 of its bounding square.
        EXPECT_NEAR(area, std::abs(ShapeBuilder::SignedArea(o)), 1e-5f);
    }
    // Two points, or three on one line, enclose nothing and give no triangles.
    EXPECT_TRUE(ShapeBuilder::Triangulate({{0, 0}, {1, 1}}).empty());
    EXPECT_TRUE(ShapeBuilder::Triangulate({{0, 0}, {1, 1}, {2, 2}}).empty());
}

TEST(ShapeBuilder, ExtrusionOfAnOutlineIsClosedWhateverItsWinding) {
    for (bool clockwise : {false, true}) {
        std::vector<glm::vec2> l = {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 3}, {0, 3}};  // L
        // Reversing the points keeps the shape and flips its winding; the volume must stay
        // positive.
        if (clockwise) std::reverse(l.begin(), l.end());
        ShapeBuilder b;
        b.Extrude(l, 0.0f, 0.5f);
        // The L covers 2 + 2 = 4 square units, and 0.5 of height makes the volume 2.
        EXPECT_NEAR(SignedVolume(b.Take()), 4.0f * 0.5f, 1e-4f);
    }
    // An outline of two points must add nothing, not even side walls.
    ShapeBuilder degenerate;
    degenerate.Extrude({{0, 0}, {1, 0}}, 0, 1);
    EXPECT_TRUE(degenerate.Take().vertices.empty());
}
