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
    Ring
};
constexpr size_t kPrimitiveCount = 9;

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
    static MeshData Build(PrimitiveType type);
    static std::optional<PrimitiveType> FromName(std::string_view name);
    static const char* Name(PrimitiveType type);
    static const std::array<PrimitiveType, kPrimitiveCount>& All();
};

}  // namespace eng
