#include "engine/navigation/NavMeshBuilder.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include <DetourAlloc.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include "engine/base/Log.h"

namespace Engine::NavMeshBuilder {
namespace {

/// A grid larger than this would take more memory than a phone should spend on it.
constexpr long maxCells = 2048L * 2048L;
/// An island of fewer cells than this is dropped; a region smaller than the second is merged into a
/// neighbour where it can be.
constexpr int minRegionCells = 8 * 8;
constexpr int mergeRegionCells = 20 * 20;
/// How far, in cells, the outline of a region may stray from the cells that it follows.
constexpr float maxOutlineError = 1.3f;
/// Long outer edges are split, so that polygons stay compact; in world units.
constexpr float maxEdgeLength = 12;
constexpr int maxPointsPerPolygon = 6;
/// The finer surface samples heights every few cells, and keeps within a cell's height of them.
constexpr float heightSampleCells = 6;
constexpr unsigned short walkableFlag = 1;

/// Passes the builder's own complaints on to the log; they say why a mesh is missing.
class BuildContext : public rcContext {
public:
    BuildContext() : rcContext(true) { enableTimer(false); }

protected:
    void doLog(const rcLogCategory category, const char* message, const int /*length*/) override {
        if (category == RC_LOG_ERROR) {
            Log::Warning("The navigation mesh was not built: {}", message);
        }
    }
};

template <class T, void (*Free)(T*)>
struct Freer {
    void operator()(T* value) const { Free(value); }
};

template <class T, void (*Free)(T*)>
using Owned = std::unique_ptr<T, Freer<T, Free>>;

using Heightfield = Owned<rcHeightfield, rcFreeHeightField>;
using CompactHeightfield = Owned<rcCompactHeightfield, rcFreeCompactHeightfield>;
using ContourSet = Owned<rcContourSet, rcFreeContourSet>;
using PolyMesh = Owned<rcPolyMesh, rcFreePolyMesh>;
using PolyMeshDetail = Owned<rcPolyMeshDetail, rcFreePolyMeshDetail>;

bool AreUsable(const NavMeshBuildSettings& settings) {
    const float lengths[] = {settings.agentRadius, settings.agentHeight, settings.agentClimb,
                             settings.agentSlope,  settings.cellSize,    settings.cellHeight};
    for (const float length : lengths) {
        if (!std::isfinite(length) || length < 0) {
            return false;
        }
    }
    return settings.cellSize > 0 && settings.cellHeight > 0 && settings.agentHeight > 0;
}

/// The settings in cells, over the bounds of the geometry.
rcConfig ConfigFor(const NavMeshGeometry& geometry, const NavMeshBuildSettings& settings) {
    rcConfig config{};
    config.cs = settings.cellSize;
    config.ch = settings.cellHeight;
    config.walkableSlopeAngle = std::min(settings.agentSlope, 89.9f);
    // The builder needs at least three cells of headroom to tell floor from ceiling.
    config.walkableHeight = std::max(3, static_cast<int>(std::ceil(settings.agentHeight / config.ch)));
    config.walkableClimb = static_cast<int>(std::floor(settings.agentClimb / config.ch));
    // Rounded, not raised: an obstacle already takes every cell that it touches, which leaves the walker
    // its radius, give or take half a cell.
    config.walkableRadius = std::min(254, static_cast<int>(std::round(settings.agentRadius / config.cs)));
    config.maxEdgeLen = static_cast<int>(maxEdgeLength / config.cs);
    config.maxSimplificationError = maxOutlineError;
    config.minRegionArea = minRegionCells;
    config.mergeRegionArea = mergeRegionCells;
    config.maxVertsPerPoly = maxPointsPerPolygon;
    config.detailSampleDist = heightSampleCells * config.cs;
    config.detailSampleMaxError = config.ch;

    const std::vector<float>& points = geometry.Points();
    rcCalcBounds(points.data(), static_cast<int>(points.size() / 3), config.bmin, config.bmax);
    // Room above the highest top, so that a walker fits on it.
    config.bmax[1] += settings.agentHeight;
    rcCalcGridSize(config.bmin, config.bmax, config.cs, &config.width, &config.height);
    return config;
}

/// The cells that stand open above solid ground, with room for the walker.
CompactHeightfield MeasureOpenSpace(rcContext& context, const rcConfig& config,
                                    const NavMeshGeometry& geometry) {
    const Heightfield solid(rcAllocHeightfield());
    if (!solid || !rcCreateHeightfield(&context, *solid, config.width, config.height, config.bmin,
                                       config.bmax, config.cs, config.ch)) {
        return nullptr;
    }

    const std::vector<float>& points = geometry.Points();
    const std::vector<int>& triangles = geometry.Triangles();
    const int pointCount = static_cast<int>(points.size() / 3);
    const int triangleCount = static_cast<int>(triangles.size() / 3);
    std::vector<unsigned char> areas(triangleCount, RC_NULL_AREA);
    rcMarkWalkableTriangles(&context, config.walkableSlopeAngle, points.data(), pointCount, triangles.data(),
                            triangleCount, areas.data());
    if (!rcRasterizeTriangles(&context, points.data(), pointCount, triangles.data(), areas.data(),
                              triangleCount, *solid, config.walkableClimb)) {
        return nullptr;
    }

    // Kerbs within a step stay walkable; the brink of a drop and cells under a low ceiling do not.
    rcFilterLowHangingWalkableObstacles(&context, config.walkableClimb, *solid);
    rcFilterLedgeSpans(&context, config.walkableHeight, config.walkableClimb, *solid);
    rcFilterWalkableLowHeightSpans(&context, config.walkableHeight, *solid);

    CompactHeightfield open(rcAllocCompactHeightfield());
    if (!open ||
        !rcBuildCompactHeightfield(&context, config.walkableHeight, config.walkableClimb, *solid, *open)) {
        return nullptr;
    }
    return open;
}

/// Shrinks the open space by the walker's radius and outlines what is left as polygons.
bool Outline(rcContext& context, const rcConfig& config, rcCompactHeightfield& open, rcPolyMesh& polygons,
             rcPolyMeshDetail& surface) {
    if (config.walkableRadius > 0 && !rcErodeWalkableArea(&context, config.walkableRadius, open)) {
        return false;
    }
    if (!rcBuildDistanceField(&context, open) ||
        !rcBuildRegions(&context, open, 0, config.minRegionArea, config.mergeRegionArea)) {
        return false;
    }

    const ContourSet outlines(rcAllocContourSet());
    if (!outlines ||
        !rcBuildContours(&context, open, config.maxSimplificationError, config.maxEdgeLen, *outlines)) {
        return false;
    }
    if (outlines->nconts == 0) {
        return false;
    }
    return rcBuildPolyMesh(&context, *outlines, config.maxVertsPerPoly, polygons) && polygons.npolys > 0 &&
           rcBuildPolyMeshDetail(&context, polygons, open, config.detailSampleDist,
                                 config.detailSampleMaxError, surface);
}

std::vector<unsigned char> Pack(const NavMeshBuildSettings& settings, const rcConfig& config,
                                rcPolyMesh& polygons, const rcPolyMeshDetail& surface) {
    for (int polygon = 0; polygon < polygons.npolys; ++polygon) {
        polygons.flags[polygon] = polygons.areas[polygon] == RC_WALKABLE_AREA ? walkableFlag : 0;
    }

    dtNavMeshCreateParams params{};
    params.verts = polygons.verts;
    params.vertCount = polygons.nverts;
    params.polys = polygons.polys;
    params.polyAreas = polygons.areas;
    params.polyFlags = polygons.flags;
    params.polyCount = polygons.npolys;
    params.nvp = polygons.nvp;
    params.detailMeshes = surface.meshes;
    params.detailVerts = surface.verts;
    params.detailVertsCount = surface.nverts;
    params.detailTris = surface.tris;
    params.detailTriCount = surface.ntris;
    params.walkableHeight = settings.agentHeight;
    params.walkableRadius = settings.agentRadius;
    params.walkableClimb = settings.agentClimb;
    rcVcopy(params.bmin, polygons.bmin);
    rcVcopy(params.bmax, polygons.bmax);
    params.cs = config.cs;
    params.ch = config.ch;
    params.buildBvTree = true;

    unsigned char* bytes = nullptr;
    int size = 0;
    if (!dtCreateNavMeshData(&params, &bytes, &size)) {
        Log::Warning("The navigation mesh was not built: its {} polygons do not fit in one tile",
                     polygons.npolys);
        return {};
    }
    std::vector<unsigned char> tile(bytes, bytes + size);
    dtFree(bytes);
    return tile;
}

}  // namespace

std::vector<unsigned char> Build(const NavMeshGeometry& geometry, const NavMeshBuildSettings& settings) {
    if (geometry.IsEmpty()) {
        return {};
    }
    if (!AreUsable(settings)) {
        Log::Warning(
            "The navigation mesh was not built: its cell sizes and the walker's height must be "
            "above zero, and no setting below it");
        return {};
    }

    const rcConfig config = ConfigFor(geometry, settings);
    if (static_cast<long>(config.width) * config.height > maxCells) {
        Log::Warning(
            "The navigation mesh was not built: {} by {} cells is too large a grid; make the cells "
            "larger",
            config.width, config.height);
        return {};
    }

    BuildContext context;
    const CompactHeightfield open = MeasureOpenSpace(context, config, geometry);
    const PolyMesh polygons(rcAllocPolyMesh());
    const PolyMeshDetail surface(rcAllocPolyMeshDetail());
    if (!open || !polygons || !surface || !Outline(context, config, *open, *polygons, *surface)) {
        return {};
    }
    return Pack(settings, config, *polygons, *surface);
}

}  // namespace Engine::NavMeshBuilder
