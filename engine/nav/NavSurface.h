#pragma once
// The walkable surface: a Recast build of floor pieces and obstacle boxes into one Detour mesh,
// with the few queries agents and tools need (nearest point, on-surface test, random point).
#include <glm/glm.hpp>

#include <cstdint>
#include <memory>
#include <random>
#include <vector>

class dtNavMesh;
class dtNavMeshQuery;
class dtQueryFilter;

namespace eng {

// Agent size and voxel sizes of the build. Every agent shares the surface, so the radius here
// is the clearance kept from walls and furniture.
struct NavBuildSettings {
    float cellSize = 0.15f;
    float cellHeight = 0.1f;
    float agentRadius = 0.3f;
    float agentHeight = 1.8f;
    float agentMaxClimb = 0.3f;
    float agentMaxSlope = 45.0f;
    float regionMinSize = 4.0f;     // cells per side; smaller islands are dropped
    float regionMergeSize = 20.0f;  // cells per side
    float edgeMaxLen = 12.0f;       // world units
    float edgeMaxError = 1.3f;      // cells
    float detailSampleDist = 6.0f;  // cells
    float detailSampleMaxError = 1.0f;
};

// What the surface is built from, in world space: floor triangles and solid boxes.
struct NavGeometry {
    struct Box {
        glm::mat4 toWorld;  // box space (centred, unit axes) to world
        glm::vec3 halfSize;
    };
    std::vector<float> verts;  // floor triangles
    std::vector<int> tris;
    std::vector<Box> boxes;

    // A horizontal rectangle of size.x by size.y centred on center (object space).
    void AddFloor(const glm::mat4& toWorld, const glm::vec2& size, const glm::vec3& center);
    // A box of the given size centred on center (object space); solid all through, so nothing
    // is walkable inside or under it.
    void AddObstacle(const glm::mat4& toWorld, const glm::vec3& size, const glm::vec3& center);
    bool HasFloor() const { return !tris.empty(); }
    size_t TriangleCount() const { return tris.size() / 3; }
};

class NavSurface {
  public:
    NavSurface();
    ~NavSurface();
    NavSurface(const NavSurface&) = delete;
    NavSurface& operator=(const NavSurface&) = delete;

    // Replaces the current mesh; false (with an error in the log) when nothing walkable came out.
    bool Build(const NavGeometry& geometry, const NavBuildSettings& settings);
    void Clear();
    bool IsBuilt() const { return m_mesh != nullptr; }

    dtNavMesh* mesh() const { return m_mesh; }
    dtNavMeshQuery* query() const { return m_query; }
    const dtQueryFilter& filter() const { return *m_filter; }

    // Nearest surface point within the search box around p; false when there is none.
    bool NearestPoint(const glm::vec3& p, const glm::vec3& halfExtents, glm::vec3& out,
                      uint64_t* polyRef = nullptr) const;
    // True when p lies over the surface (horizontally within tolerance) and near its height.
    bool IsOnSurface(const glm::vec3& p, float tolerance = 0.02f) const;
    // A point spread evenly over the surface's area.
    bool RandomPoint(std::mt19937& rng, glm::vec3& out) const;

    // How far the surface lies above the floor pieces it was built from (voxel rounding);
    // agents subtract it so that figures stand on the floor itself.
    float heightBias() const { return m_heightBias; }
    int polyCount() const { return m_polyCount; }
    double buildMilliseconds() const { return m_buildMs; }
    const NavBuildSettings& settings() const { return m_settings; }

  private:
    struct Triangle {
        uint64_t ref;
        glm::vec3 a, b, c;
        float cumulativeArea;
    };
    void IndexTriangles();

    dtNavMesh* m_mesh = nullptr;
    dtNavMeshQuery* m_query = nullptr;
    std::unique_ptr<dtQueryFilter> m_filter;
    NavBuildSettings m_settings;
    std::vector<Triangle> m_triangles;  // polygon fans, for random points
    float m_totalArea = 0.0f;
    float m_heightBias = 0.0f;
    int m_polyCount = 0;
    double m_buildMs = 0.0;
};

}  // namespace eng
