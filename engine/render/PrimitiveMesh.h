#pragma once
// Built-in meshes. Each fits the unit cube centred on the object's origin:
//   box     1 x 1 x 1
//   plane   1 x 1 in the xz plane, facing +y (one-sided)
//   quad    1 x 1 in the xy plane, facing -z (towards a camera looking along +z)
//   cylinder, cone   diameter 1, height 1, along y (cone tip at +y)
//   sphere  diameter 1
//   capsule diameter 0.5, height 1, along y (a standing figure)
//   torus   outer diameter 1, tube diameter 0.2, lying in the xz plane
//   ring    flat band from diameter 0.8 to 1 in the xz plane, facing +y (a floor marker)
// Procedural shapes (ShapeBuilder), also within the unit cube:
//   roundedbox  1 x 1 x 1 with rounded edges (radius 0.15): cushions, sofas, counters
//   skirt       bell flaring from diameter 0.34 at the top to 1 at the bottom: gowns
//   vase        bellied vase with a neck and a lip, widest diameter 1
//   lampshade   frustum from diameter 1 at the bottom to 0.6 at the top
//   arch        round-topped arch, 1 wide and 1 high, bands 0.12 thick, 1 deep along z
//   heart       heart outline 1 x 1 in the xy plane, 1 deep along z
//   gem         cut stone with 8 facets: point at the bottom, flat table on top
//   bead        a coarse sphere, diameter 1 (12 around, 8 rings): eyes, hands, buds, bulbs
#include <glm/vec3.hpp>

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace eng {

enum class PrimitiveType : uint8_t {
    Box,
    Plane,
    Quad,
    Cylinder,
    Cone,
    Sphere,
    Capsule,
    Torus,
    Ring,
    RoundedBox,
    Skirt,
    Vase,
    LampShade,
    Arch,
    Heart,
    Gem,
    Bead
};
constexpr size_t kPrimitiveCount = 17;

// Figures and props far away or small on screen are drawn with fewer segments: the software
// renderer sets up every triangle, however few pixels it covers.
enum class MeshDetail : uint8_t { Full, Coarse };

struct MeshVertex {
    glm::vec3 position;
    glm::vec3 normal;
};

struct MeshData {
    std::vector<MeshVertex> vertices;
    std::vector<uint16_t> indices;  // triangles
};

class PrimitiveMesh {
  public:
    static MeshData Build(PrimitiveType type, MeshDetail detail = MeshDetail::Full);
    // Whether the coarse build differs from the full one (round and lathed shapes).
    static bool HasCoarse(PrimitiveType type);
    static std::optional<PrimitiveType> FromName(std::string_view name);
    static const char* Name(PrimitiveType type);
    static const std::array<PrimitiveType, kPrimitiveCount>& All();
};

}  // namespace eng
