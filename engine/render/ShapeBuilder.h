#pragma once
// Builds the procedural meshes that the unit primitives cannot make readable: rounded boxes,
// lathed shapes (skirts, vases, lamp shades, gems) and extruded outlines (arches, hearts).
// Every triangle is wound so that cross(b - a, c - a) agrees with its vertex normals, which is
// what the renderer's back-face culling expects.
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <cstdint>
#include <vector>

#include "engine/render/PrimitiveMesh.h"

namespace eng {

class ShapeBuilder {
  public:
    // A surface of revolution about +y. profile: (radius, height) from the bottom up; normals
    // follow the profile's slope, so a smooth profile shades smooth. Ends with a radius above
    // zero are closed with flat discs when asked.
    void Lathe(const std::vector<glm::vec2>& profile, int segments, bool capBottom, bool capTop);
    // A box of the given half sizes whose edges and corners are rounded with radius (clamped to
    // the smallest half size); steps: subdivisions of each quarter round.
    void RoundedBox(const glm::vec3& half, float radius, int steps);
    // A flat outline in the xy plane (a simple polygon, any winding, concave allowed) pushed
    // from z0 to z1, with both caps. Side normals are smoothed where the outline bends by less
    // than smoothDegrees, so sampled curves shade round and corners stay sharp.
    void Extrude(const std::vector<glm::vec2>& outline, float z0, float z1,
                 float smoothDegrees = 35.0f);

    MeshData Take();

    // Triangles of a simple polygon by ear clipping: indices into the outline, each triangle
    // counter-clockwise. Empty for fewer than three points or a degenerate outline.
    static std::vector<uint16_t> Triangulate(const std::vector<glm::vec2>& outline);
    // Positive when the outline runs counter-clockwise (x right, y up).
    static float SignedArea(const std::vector<glm::vec2>& outline);

  private:
    uint16_t Vertex(const glm::vec3& p, const glm::vec3& n);
    void Triangle(uint16_t a, uint16_t b, uint16_t c);
    MeshData m_mesh;
};

}  // namespace eng
