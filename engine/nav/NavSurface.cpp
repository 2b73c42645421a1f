/*
 * Turns floor rectangles and obstacle boxes into a Detour navigation mesh and answers point
 * queries on it. NavGeometry gathers world-space triangles and boxes; Build voxelizes them with
 * Recast, cuts away what the agent cannot use, hands the polygons to Detour, then indexes them by
 * area and measures the height error. The queries need a successful Build and return false without
 * one. Returned heights lie on the mesh, which differs from the real floors by m_heightBias, so
 * callers have to correct for it.
 */
#include "engine/nav/NavSurface.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <DetourNavMeshQuery.h>
#include <Recast.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>

#include "engine/base/Log.h"

namespace eng {
namespace {

// Build sets this bit on walkable polygons, and both the query filter and IndexTriangles test for
// it; the three must agree.
constexpr unsigned short kWalkFlag = 1;

// Owns Recast's intermediate results, so each early return in Build frees them. The free functions
// accept null, which covers a partly filled set.
struct RecastBuffers {
    rcHeightfield* solid = nullptr;
    rcCompactHeightfield* chf = nullptr;
    rcContourSet* cset = nullptr;
    rcPolyMesh* pmesh = nullptr;
    rcPolyMeshDetail* dmesh = nullptr;
    ~RecastBuffers() {
        rcFreeHeightField(solid);
        rcFreeCompactHeightfield(chf);
        rcFreeContourSet(cset);
        rcFreePolyMesh(pmesh);
        rcFreePolyMeshDetail(dmesh);
    }
};

float TriangleArea(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c) {
    // Area on the ground plane: the surface is sampled by xz.
    const float abx = b.x - a.x, abz = b.z - a.z, acx = c.x - a.x, acz = c.z - a.z;
    return std::abs(abx * acz - abz * acx) * 0.5f;
}

// The vertical segment of the column through (x, z) inside the box; false when it misses.
bool ColumnInBox(const glm::mat4& toBox, const glm::vec3& half, float x, float z, float& y0,
                 float& y1) {
    // Moves the vertical line into box space. p0 is the line at height 0 and d the step per unit
    // of world height, so the t values below are world heights. An upright box with half height 1
    // centered at height 2 has p0.y = -2 and d.y = 1, which gives 1 to 3.
    const glm::vec3 p0(toBox * glm::vec4(x, 0.0f, z, 1.0f));
    const glm::vec3 d(toBox * glm::vec4(0.0f, 1.0f, 0.0f, 0.0f));
    float lo = -1e30f, hi = 1e30f;
    for (int i = 0; i < 3; ++i) {
        // The line runs parallel to this pair of faces: it is between them at every height or at
        // none, and the division below would blow up.
        if (std::abs(d[i]) < 1e-9f) {
            if (std::abs(p0[i]) > half[i]) return false;
            continue;
        }
        float t0 = (-half[i] - p0[i]) / d[i], t1 = (half[i] - p0[i]) / d[i];
        // In a tilted or flipped box the line can meet the upper face first.
        if (t0 > t1) std::swap(t0, t1);
        lo = std::max(lo, t0);
        hi = std::min(hi, t1);
    }
    // The ranges of the three axes do not overlap, so the line passes beside the box.
    if (lo > hi) return false;
    y0 = lo;
    y1 = hi;
    return true;
}

// Boxes go in as solid columns, not as surface triangles: a hollow box would leave a walkable
// island inside it.
void RasterizeBox(rcContext* ctx, rcHeightfield& hf, const rcConfig& cfg,
                  const NavGeometry::Box& box) {
    const glm::mat4 toBox = glm::inverse(box.toWorld);
    glm::vec3 lo(1e30f), hi(-1e30f);
    // The bits of i choose the signs of the corner: i = 5 gives (1, -1, 1).
    for (int i = 0; i < 8; ++i) {
        const glm::vec3 c(i & 1 ? 1 : -1, i & 2 ? 1 : -1, i & 4 ? 1 : -1);
        const glm::vec3 w(box.toWorld * glm::vec4(c * box.halfSize, 1.0f));
        lo = glm::min(lo, w);
        hi = glm::max(hi, w);
    }
    // Limits the cell range to the grid. A box partly outside adds only its overlap; one fully
    // outside leaves an empty range and the loops do nothing.
    const int x0 = std::max(0, static_cast<int>(std::floor((lo.x - cfg.bmin[0]) / cfg.cs)));
    const int x1 =
        std::min(cfg.width - 1, static_cast<int>(std::floor((hi.x - cfg.bmin[0]) / cfg.cs)));
    const int z0 = std::max(0, static_cast<int>(std::floor((lo.z - cfg.bmin[2]) / cfg.cs)));
    const int z1 =
        std::min(cfg.height - 1, static_cast<int>(std::floor((hi.z - cfg.bmin[2]) / cfg.cs)));
    for (int z = z0; z <= z1; ++z)
        for (int x = x0; x <= x1; ++x) {
            float y0, y1;
            // Each cell is tested at its center, so a box thinner than a cell can fall between
            // centers and leave no column there.
            const float wx = cfg.bmin[0] + (x + 0.5f) * cfg.cs;
            const float wz = cfg.bmin[2] + (z + 0.5f) * cfg.cs;
            if (!ColumnInBox(toBox, box.halfSize, wx, wz, y0, y1)) continue;
            if (y1 < cfg.bmin[1]) continue;
            // Rounds the bottom down and the top up, and keeps at least one step of thickness.
            // With a step of 0.2 above bmin, 0.25 to 0.5 becomes steps 1 to 3.
            const int smin = std::clamp(static_cast<int>(std::floor((y0 - cfg.bmin[1]) / cfg.ch)),
                                        0, RC_SPAN_MAX_HEIGHT - 1);
            const int smax = std::clamp(static_cast<int>(std::ceil((y1 - cfg.bmin[1]) / cfg.ch)),
                                        smin + 1, RC_SPAN_MAX_HEIGHT);
            // The null area marks the box top as not walkable. Where the top is within
            // walkableClimb of walkable floor, merging spans or the low-obstacle filter can still
            // make it walkable, so agents step over low boxes.
            rcAddSpan(ctx, hf, x, z, static_cast<unsigned short>(smin),
                      static_cast<unsigned short>(smax), RC_NULL_AREA, cfg.walkableClimb);
        }
}

}  // namespace

// The second component of size runs along local z. The center is added before the transform, so it
// turns and scales with the object.
void NavGeometry::AddFloor(const glm::mat4& m, const glm::vec2& size, const glm::vec3& center) {
    const float hx = std::abs(size.x) * 0.5f, hz = std::abs(size.y) * 0.5f;
    const glm::vec2 corners[4] = {{-hx, -hz}, {hx, -hz}, {hx, hz}, {-hx, hz}};
    // Taken before the corners are added: all floors share one vertex list, and the triangle
    // indices count from here.
    const int base = static_cast<int>(verts.size() / 3);
    glm::vec3 w[4];
    for (int i = 0; i < 4; ++i) {
        w[i] = glm::vec3(m * glm::vec4(center + glm::vec3(corners[i].x, 0, corners[i].y), 1.0f));
        verts.insert(verts.end(), {w[i].x, w[i].y, w[i].z});
    }
    // Recast takes a triangle as walkable only when its normal points up: wind it that way.
    const bool up = glm::cross(w[1] - w[0], w[2] - w[0]).y >= 0;
    const int order[2][3] = {{0, 1, 2}, {0, 2, 3}};
    for (auto& t : order) {
        tris.push_back(base + t[0]);
        // Under an identity transform the cross product has y = -(2 * hx) * (2 * hz), so up is
        // false and the triangles become 0,2,1 and 0,3,2. A mirroring transform flips the test and
        // keeps the original order.
        tris.push_back(base + (up ? t[1] : t[2]));
        tris.push_back(base + (up ? t[2] : t[1]));
    }
}

// Moves the center into the matrix's translation, so the box is symmetric about its own origin.
// ColumnInBox relies on this when it tests against plus and minus half.
void NavGeometry::AddObstacle(const glm::mat4& m, const glm::vec3& size, const glm::vec3& center) {
    glm::mat4 toBox = m;
    toBox[3] = m * glm::vec4(center, 1.0f);
    boxes.push_back({toBox, glm::abs(size) * 0.5f});
}

NavSurface::NavSurface() : m_filter(std::make_unique<dtQueryFilter>()) {
    m_filter->setIncludeFlags(kWalkFlag);
    m_filter->setExcludeFlags(0);
}

NavSurface::~NavSurface() {
    Clear();
}

// The query goes first because it points into the mesh. Null pointers are accepted, so this works
// on an empty surface and may be repeated; the settings are kept.
void NavSurface::Clear() {
    dtFreeNavMeshQuery(m_query);
    dtFreeNavMesh(m_mesh);
    m_query = nullptr;
    m_mesh = nullptr;
    m_triangles.clear();
    m_totalArea = 0.0f;
    m_polyCount = 0;
    m_heightBias = 0.0f;
}

// Replaces the whole surface. The old one is dropped at the start, so a failed build leaves an
// empty surface rather than the previous one.
bool NavSurface::Build(const NavGeometry& geo, const NavBuildSettings& s) {
    const auto start = std::chrono::steady_clock::now();
    Clear();
    m_settings = s;
    if (!geo.HasFloor()) {
        Log::Error("navigation surface: no walkable floor piece to build from");
        return false;
    }
    const int nverts = static_cast<int>(geo.verts.size() / 3);
    const int ntris = static_cast<int>(geo.TriangleCount());

    rcConfig cfg;
    std::memset(&cfg, 0, sizeof(cfg));
    // The lower limit keeps the divisions by cell size away from zero.
    cfg.cs = s.cellSize > 0.01f ? s.cellSize : 0.01f;
    cfg.ch = s.cellHeight > 0.01f ? s.cellHeight : 0.01f;
    // The grid covers the floors; boxes beyond them change nothing.
    rcCalcBounds(geo.verts.data(), nverts, cfg.bmin, cfg.bmax);
    // Boxes lower the bottom of the grid but never widen it, so columns that reach below the
    // floors keep their true lower end.
    for (auto& box : geo.boxes)
        for (int i = 0; i < 8; ++i) {
            const glm::vec3 c(i & 1 ? 1 : -1, i & 2 ? 1 : -1, i & 4 ? 1 : -1);
            const float y = (box.toWorld * glm::vec4(c * box.halfSize, 1.0f)).y;
            cfg.bmin[1] = std::min(cfg.bmin[1], y);
        }
    // A spare cell on each side keeps the floor edges off the border of the grid.
    for (int k : {0, 2}) {
        cfg.bmin[k] -= cfg.cs;
        cfg.bmax[k] += cfg.cs;
    }
    // Keep the grid affordable for large scenes: coarser cells rather than a minute-long build.
    const float spanX = cfg.bmax[0] - cfg.bmin[0], spanZ = cfg.bmax[2] - cfg.bmin[2];
    constexpr float kMaxCells = 4.0e6f;
    if (spanX * spanZ / (cfg.cs * cfg.cs) > kMaxCells) {
        // 1000 x 1000 units at 0.3 would need about 11 million cells; the size becomes sqrt(1e6 /
        // 4e6) = 0.5. This must come before the conversions below, which divide by the final cell
        // size.
        cfg.cs = std::sqrt(spanX * spanZ / kMaxCells);
        Log::Info("navigation surface: {:.0f} x {:.0f} units, cell size raised to {:.2f}", spanX,
                  spanZ, cfg.cs);
    }
    cfg.bmax[1] += s.agentHeight;  // room above the highest floor for the clearance test
    cfg.walkableSlopeAngle = s.agentMaxSlope;
    // Converts world units to cells, rounding against the agent: clearance and radius go up, climb
    // goes down. With 0.2 high cells, a height of 1.9 needs 10 steps and a climb of 0.5 allows 2.
    cfg.walkableHeight = static_cast<int>(std::ceil(s.agentHeight / cfg.ch));
    cfg.walkableClimb = static_cast<int>(std::floor(s.agentMaxClimb / cfg.ch));
    cfg.walkableRadius = static_cast<int>(std::ceil(s.agentRadius / cfg.cs));
    cfg.maxEdgeLen = static_cast<int>(s.edgeMaxLen / cfg.cs);
    cfg.maxSimplificationError = s.edgeMaxError;
    // The settings give the side of a square in cells and Recast wants its area: 8 becomes 64.
    cfg.minRegionArea = static_cast<int>(s.regionMinSize * s.regionMinSize);
    cfg.mergeRegionArea = static_cast<int>(s.regionMergeSize * s.regionMergeSize);
    cfg.maxVertsPerPoly = 6;
    // Recast reads 0 as no extra height samples inside the polygons.
    cfg.detailSampleDist = s.detailSampleDist < 0.9f ? 0 : cfg.cs * s.detailSampleDist;
    cfg.detailSampleMaxError = cfg.ch * s.detailSampleMaxError;
    rcCalcGridSize(cfg.bmin, cfg.bmax, cfg.cs, &cfg.width, &cfg.height);

    // False turns off Recast's own log and timers, so failures are reported through Log below.
    rcContext ctx(false);
    RecastBuffers b;
    // Starts as unwalkable; the call below marks only triangles within the slope limit. The array
    // is read again when the height bias is measured.
    std::vector<unsigned char> areas(ntris, RC_NULL_AREA);
    rcMarkWalkableTriangles(&ctx, cfg.walkableSlopeAngle, geo.verts.data(), nverts, geo.tris.data(),
                            ntris, areas.data());

    b.solid = rcAllocHeightfield();
    b.chf = rcAllocCompactHeightfield();
    b.cset = rcAllocContourSet();
    b.pmesh = rcAllocPolyMesh();
    b.dmesh = rcAllocPolyMeshDetail();
    if (!b.solid || !b.chf || !b.cset || !b.pmesh || !b.dmesh ||
        !rcCreateHeightfield(&ctx, *b.solid, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs,
                             cfg.ch)) {
        Log::Error("navigation surface: out of memory for a {}x{} grid", cfg.width, cfg.height);
        return false;
    }
    if (!rcRasterizeTriangles(&ctx, geo.verts.data(), nverts, geo.tris.data(), areas.data(), ntris,
                              *b.solid, cfg.walkableClimb)) {
        Log::Error("navigation surface: rasterizing failed");
        return false;
    }
    // Boxes must be in the heightfield before the filters, or the floor under them would keep its
    // headroom.
    for (auto& box : geo.boxes)
        RasterizeBox(&ctx, *b.solid, cfg, box);
    // In order: lets agents step onto low obstacles, drops spans beside a ledge higher than the
    // climb, then drops spans with too little headroom.
    rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *b.solid);
    rcFilterLedgeSpans(&ctx, cfg.walkableHeight, cfg.walkableClimb, *b.solid);
    rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *b.solid);
    // Each step reads the result of the one before, and the chain stops at the first failure.
    // Erosion pulls the area in by the agent radius, so an agent's center on the surface keeps
    // that distance from walls and floor edges.
    if (!rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *b.solid, *b.chf) ||
        !rcErodeWalkableArea(&ctx, cfg.walkableRadius, *b.chf) ||
        !rcBuildDistanceField(&ctx, *b.chf) ||
        !rcBuildRegions(&ctx, *b.chf, 0, cfg.minRegionArea, cfg.mergeRegionArea) ||
        !rcBuildContours(&ctx, *b.chf, cfg.maxSimplificationError, cfg.maxEdgeLen, *b.cset) ||
        !rcBuildPolyMesh(&ctx, *b.cset, cfg.maxVertsPerPoly, *b.pmesh) ||
        !rcBuildPolyMeshDetail(&ctx, *b.pmesh, *b.chf, cfg.detailSampleDist,
                               cfg.detailSampleMaxError, *b.dmesh)) {
        Log::Error("navigation surface: the Recast build failed");
        return false;
    }
    // A floor narrower than twice the agent radius erodes away completely and ends here.
    if (b.pmesh->npolys == 0) {
        Log::Error("navigation surface: no walkable area left (floors too small for the agents?)");
        return false;
    }
    // The default query filter includes nothing: every walkable polygon gets the walk flag.
    for (int i = 0; i < b.pmesh->npolys; ++i)
        b.pmesh->flags[i] = b.pmesh->areas[i] == RC_WALKABLE_AREA ? kWalkFlag : 0;

    dtNavMeshCreateParams p;
    std::memset(&p, 0, sizeof(p));
    // The parameters only borrow these arrays, so b has to outlive dtCreateNavMeshData, which
    // copies them into its own block.
    p.verts = b.pmesh->verts;
    p.vertCount = b.pmesh->nverts;
    p.polys = b.pmesh->polys;
    p.polyAreas = b.pmesh->areas;
    p.polyFlags = b.pmesh->flags;
    p.polyCount = b.pmesh->npolys;
    p.nvp = b.pmesh->nvp;
    p.detailMeshes = b.dmesh->meshes;
    p.detailVerts = b.dmesh->verts;
    p.detailVertsCount = b.dmesh->nverts;
    p.detailTris = b.dmesh->tris;
    p.detailTriCount = b.dmesh->ntris;
    // World units here, unlike the cell counts in cfg.
    p.walkableHeight = s.agentHeight;
    p.walkableRadius = s.agentRadius;
    p.walkableClimb = s.agentMaxClimb;
    rcVcopy(p.bmin, b.pmesh->bmin);
    rcVcopy(p.bmax, b.pmesh->bmax);
    p.cs = cfg.cs;
    p.ch = cfg.ch;
    p.buildBvTree = true;

    unsigned char* data = nullptr;
    int dataSize = 0;
    if (!dtCreateNavMeshData(&p, &data, &dataSize)) {
        Log::Error("navigation surface: Detour could not take the mesh ({} polygons)",
                   b.pmesh->npolys);
        return false;
    }
    m_mesh = dtAllocNavMesh();
    // With this flag a successful init hands the data block to the mesh, which frees it later.
    // After a failure it is still ours, hence the dtFree.
    if (!m_mesh || dtStatusFailed(m_mesh->init(data, dataSize, DT_TILE_FREE_DATA))) {
        dtFree(data);
        Log::Error("navigation surface: Detour mesh init failed");
        Clear();
        return false;
    }
    m_query = dtAllocNavMeshQuery();
    // 4096 is the limit on search nodes for a query.
    if (!m_query || dtStatusFailed(m_query->init(m_mesh, 4096))) {
        Log::Error("navigation surface: Detour query init failed");
        Clear();
        return false;
    }
    m_polyCount = b.pmesh->npolys;
    // The index needs the mesh and the measurement below needs the query, so both come after the
    // two inits.
    IndexTriangles();

    // Measure the voxel rounding where the surface covers a floor triangle.
    bool measured = false;
    // The first usable probe decides. If none is found, the bias stays at the 0 that Clear set.
    for (int i = 0; i < ntris && !measured; ++i) {
        if (areas[i] != RC_WALKABLE_AREA) continue;
        glm::vec3 v[3];
        for (int k = 0; k < 3; ++k) {
            const int vi = geo.tris[i * 3 + k];
            v[k] = {geo.verts[vi * 3], geo.verts[vi * 3 + 1], geo.verts[vi * 3 + 2]};
        }
        const glm::vec3 c = (v[0] + v[1] + v[2]) / 3.0f;
        // The points halfway to the corners stand in when the centroid is under an obstacle or
        // otherwise off the surface.
        for (const glm::vec3& probe :
             {c, (c + v[0]) * 0.5f, (c + v[1]) * 0.5f, (c + v[2]) * 0.5f}) {
            glm::vec3 on;
            // The answer must lie straight above or below the probe; a sideways shift means the
            // surface does not cover it. A floor at 0 with the mesh at 0.2 gives a bias of 0.2.
            if (NearestPoint(probe, {0.05f, 1.0f, 0.05f}, on) &&
                std::abs(on.x - probe.x) + std::abs(on.z - probe.z) < 1e-3f) {
                m_heightBias = on.y - probe.y;
                measured = true;
                break;
            }
        }
    }
    m_buildMs =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    Log::Info("navigation surface: {} polygons from {} triangles in {:.1f} ms", m_polyCount, ntris,
              m_buildMs);
    return true;
}

// Splits the polygons into triangles with a running area total, which RandomPoint searches. The
// totals never decrease, as its binary search requires.
void NavSurface::IndexTriangles() {
    m_triangles.clear();
    m_totalArea = 0.0f;
    const dtNavMesh& nav = *m_mesh;
    for (int t = 0; t < nav.getMaxTiles(); ++t) {
        const dtMeshTile* tile = nav.getTile(t);
        if (!tile || !tile->header) continue;
        const dtPolyRef base = nav.getPolyRefBase(tile);
        for (int i = 0; i < tile->header->polyCount; ++i) {
            const dtPoly& poly = tile->polys[i];
            if (poly.getType() != DT_POLYTYPE_GROUND || !(poly.flags & kWalkFlag)) continue;
            auto vert = [&](int k) {
                const float* v = &tile->verts[poly.verts[k] * 3];
                return glm::vec3(v[0], v[1], v[2]);
            };
            // Fans out from vertex 0, which works because Detour polygons are convex: five
            // vertices give 0,1,2 then 0,2,3 then 0,3,4.
            for (int k = 2; k < poly.vertCount; ++k) {
                // A polygon reference is the tile's base with the polygon's index in the low bits.
                Triangle tri{base | static_cast<dtPolyRef>(i), vert(0), vert(k - 1), vert(k), 0};
                m_totalArea += TriangleArea(tri.a, tri.b, tri.c);
                tri.cumulativeArea = m_totalArea;
                m_triangles.push_back(tri);
            }
        }
    }
}

// Searches a box reaching halfExtents to each side of p. On failure out and polyRef are left
// untouched.
bool NavSurface::NearestPoint(const glm::vec3& p, const glm::vec3& halfExtents, glm::vec3& out,
                              uint64_t* polyRef) const {
    if (!m_query) return false;
    dtPolyRef ref = 0;
    float nearest[3];
    const float ext[3] = {halfExtents.x, halfExtents.y, halfExtents.z};
    // Detour reports success even when the box holds no polygon; only the zero reference shows it.
    if (dtStatusFailed(m_query->findNearestPoly(&p.x, ext, m_filter.get(), &ref, nearest)) || !ref)
        return false;
    out = {nearest[0], nearest[1], nearest[2]};
    if (polyRef) *polyRef = ref;
    return true;
}

bool NavSurface::IsOnSurface(const glm::vec3& p, float tolerance) const {
    glm::vec3 on;
    // The height allowance covers a climb step, the voxel error and a margin; only the ground
    // distance is judged below.
    const float climb = m_settings.agentMaxClimb + std::abs(m_heightBias);
    // The search box is slightly wider than the tolerance, so a point right at the limit is still
    // found.
    if (!NearestPoint(p, {tolerance + 0.01f, climb + 0.5f, tolerance + 0.01f}, on)) return false;
    const float dx = on.x - p.x, dz = on.z - p.z;
    return dx * dx + dz * dz <= tolerance * tolerance;
}

// Picks a triangle in proportion to its ground area, then a point in it, so large floors get their
// fair share. With totals 2, 5 and 6, a pick of 4 selects the second triangle, which has 3 chances
// in 6.
bool NavSurface::RandomPoint(std::mt19937& rng, glm::vec3& out) const {
    if (m_triangles.empty() || m_totalArea <= 0) return false;
    std::uniform_real_distribution<float> u01(0.0f, 1.0f);
    const float pick = u01(rng) * m_totalArea;
    auto it = std::lower_bound(m_triangles.begin(), m_triangles.end(), pick,
                               [](const Triangle& t, float a) { return t.cumulativeArea < a; });
    // Keeps the iterator valid should rounding put the pick past the last total.
    if (it == m_triangles.end()) it = m_triangles.end() - 1;
    float s = u01(rng), t = u01(rng);
    // s and t span a parallelogram; points in its far half are mirrored back into the triangle,
    // which keeps the spread even. 0.8 and 0.7 become 0.2 and 0.3.
    if (s + t > 1.0f) {
        s = 1.0f - s;
        t = 1.0f - t;
    }
    glm::vec3 p = it->a + s * (it->b - it->a) + t * (it->c - it->a);
    float h = p.y;
    // The flat triangle ignores the finer height detail, so the polygon's own height replaces it;
    // if that lookup fails, the flat height stays.
    if (dtStatusSucceed(m_query->getPolyHeight(static_cast<dtPolyRef>(it->ref), &p.x, &h))) p.y = h;
    out = p;
    return true;
}

}  // namespace eng
