#include <gtest/gtest.h>

#include <glm/glm.hpp>

#include "engine/render/PrimitiveMesh.h"

using namespace eng;

namespace {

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
};

}  // namespace

TEST(PrimitiveMesh, EveryMeshIsClosedOverItsBoundsAndWoundOutwards) {
    ASSERT_EQ(std::size(kExtents), kPrimitiveCount);
    for (const Extent& e : kExtents) {
        SCOPED_TRACE(PrimitiveMesh::Name(e.type));
        const MeshData m = PrimitiveMesh::Build(e.type);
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
            e.type == PrimitiveType::Capsule || e.type == PrimitiveType::Cylinder) {
            for (const MeshVertex& v : m.vertices)
                EXPECT_GT(glm::dot(v.normal, v.position), 0.0f);
        }
    }
}

TEST(PrimitiveMesh, NamesRoundTripAndUnknownNamesAreRejected) {
    for (PrimitiveType t : PrimitiveMesh::All())
        EXPECT_EQ(PrimitiveMesh::FromName(PrimitiveMesh::Name(t)), t);
    EXPECT_FALSE(PrimitiveMesh::FromName("Box"));
    EXPECT_FALSE(PrimitiveMesh::FromName(""));
    EXPECT_FALSE(PrimitiveMesh::FromName("teapot"));
}
