#include "engine/navigation/NavMeshQueries.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <DetourCommon.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include "engine/base/Log.h"
#include "engine/physics/Physics.h"

namespace Engine {
namespace {

/// How many polygons a search may visit, and how many a path may cross; far more than a level holds.
constexpr int maxSearchNodes = 4096;
constexpr int maxPathPolygons = 1024;
constexpr int maxCorners = 256;

template <class T, void (*Free)(T*)>
struct Freer {
    void operator()(T* value) const { Free(value); }
};

// The searches read and write points as three floats in a row.
static_assert(sizeof(Vector3) == 3 * sizeof(float));

bool IsFinite(Vector3 point) {
    return std::isfinite(point.x) && std::isfinite(point.y) && std::isfinite(point.z);
}

/// Keeps the nearest point, by straight distance, of the polygons that a search box touches.
class NearestPoint : public dtPolyQuery {
public:
    NearestPoint(const dtNavMeshQuery& query, const float* point) : query(query), point(point) {}

    void process(const dtMeshTile* /*tile*/, dtPoly** /*polys*/, dtPolyRef* refs, int count) override {
        for (int i = 0; i < count; ++i) {
            float closest[3];
            if (dtStatusFailed(query.closestPointOnPoly(refs[i], point, closest, nullptr))) {
                continue;
            }
            const float squaredDistance = dtVdistSqr(closest, point);
            if (squaredDistance < nearestSquaredDistance) {
                nearestSquaredDistance = squaredDistance;
                nearest = Vector3{closest[0], closest[1], closest[2]};
            }
        }
    }

    std::optional<Vector3> Within(float maxDistance) const {
        return nearestSquaredDistance <= maxDistance * maxDistance ? nearest : std::nullopt;
    }

private:
    const dtNavMeshQuery& query;
    const float* point;
    std::optional<Vector3> nearest;
    float nearestSquaredDistance = std::numeric_limits<float>::infinity();
};

}  // namespace

struct NavMeshQueries::Detour {
    // In this order, so that the search goes before the mesh, and the mesh before the bytes it reads.
    std::vector<unsigned char> tile;
    std::unique_ptr<dtNavMesh, Freer<dtNavMesh, dtFreeNavMesh>> mesh{dtAllocNavMesh()};
    std::unique_ptr<dtNavMeshQuery, Freer<dtNavMeshQuery, dtFreeNavMeshQuery>> query{dtAllocNavMeshQuery()};
    dtQueryFilter filter;
    float endReach[3] = {};
    float cellHeight = 0;

    /// The mesh is measured in whole cells, so it floats up to a cell's height over the ground that it was
    /// built on. A point of it goes back onto that ground, so that a path ends where a cast down from its
    /// goal lands.
    Vector3 OnGround(Vector3 point) const {
        const float reach = cellHeight * 2;
        const Ray down{point + Vector3(0, reach, 0), Vector3(0, -1, 0)};
        const std::optional<RaycastHit> ground = Physics::Raycast(down, reach * 2);
        return ground ? Vector3(point.x, ground->point.y, point.z) : point;
    }
};

std::optional<NavMeshQueries> NavMeshQueries::Load(std::vector<unsigned char> tile,
                                                   const NavMeshBuildSettings& settings) {
    auto detour = std::make_unique<Detour>();
    detour->tile = std::move(tile);
    // No flag: the mesh reads the bytes where they are and leaves their release to the vector.
    if (!detour->mesh || !detour->query ||
        dtStatusFailed(detour->mesh->init(detour->tile.data(), static_cast<int>(detour->tile.size()), 0)) ||
        dtStatusFailed(detour->query->init(detour->mesh.get(), maxSearchNodes))) {
        Log::Warning("The navigation mesh could not be loaded");
        return std::nullopt;
    }

    const float across = std::max(settings.agentRadius * 2, settings.cellSize);
    detour->endReach[0] = across;
    detour->endReach[1] = settings.agentHeight;
    detour->endReach[2] = across;
    detour->cellHeight = settings.cellHeight;
    return NavMeshQueries(std::move(detour));
}

NavMeshQueries::NavMeshQueries(std::unique_ptr<Detour> detour) : detour(std::move(detour)) {}

NavMeshQueries::NavMeshQueries(NavMeshQueries&&) noexcept = default;

NavMeshQueries& NavMeshQueries::operator=(NavMeshQueries&&) noexcept = default;

NavMeshQueries::~NavMeshQueries() = default;

std::optional<Vector3> NavMeshQueries::SamplePosition(Vector3 point, float maxDistance) const {
    if (!IsFinite(point) || !(maxDistance >= 0)) {
        return std::nullopt;
    }

    const float reach[3] = {maxDistance, maxDistance, maxDistance};
    NearestPoint nearest(*detour->query, &point.x);
    detour->query->queryPolygons(&point.x, reach, &detour->filter, &nearest);
    const std::optional<Vector3> found = nearest.Within(maxDistance);
    return found ? std::optional(detour->OnGround(*found)) : std::nullopt;
}

bool NavMeshQueries::CalculatePath(Vector3 from, Vector3 to, NavMeshPath& path) {
    path.Clear();
    if (!IsFinite(from) || !IsFinite(to)) {
        return false;
    }

    dtNavMeshQuery& query = *detour->query;
    dtPolyRef startPolygon = 0;
    dtPolyRef goalPolygon = 0;
    Vector3 start;
    Vector3 end;
    query.findNearestPoly(&from.x, detour->endReach, &detour->filter, &startPolygon, &start.x);
    query.findNearestPoly(&to.x, detour->endReach, &detour->filter, &goalPolygon, &end.x);
    if (startPolygon == 0 || goalPolygon == 0) {
        return false;
    }

    std::vector<dtPolyRef> polygons(maxPathPolygons);
    int polygonCount = 0;
    query.findPath(startPolygon, goalPolygon, &start.x, &end.x, &detour->filter, polygons.data(),
                   &polygonCount, maxPathPolygons);
    if (polygonCount == 0) {
        return false;
    }

    const bool reachesGoal = polygons[polygonCount - 1] == goalPolygon;
    if (!reachesGoal) {
        // As near to the goal as the last polygon that can be reached comes.
        query.closestPointOnPoly(polygons[polygonCount - 1], &to.x, &end.x, nullptr);
    }

    std::vector<Vector3> corners(maxCorners);
    int cornerCount = 0;
    if (dtStatusFailed(query.findStraightPath(&start.x, &end.x, polygons.data(), polygonCount, &corners[0].x,
                                              nullptr, nullptr, &cornerCount, maxCorners)) ||
        cornerCount == 0) {
        return false;
    }

    corners.resize(cornerCount);
    for (Vector3& corner : corners) {
        corner = detour->OnGround(corner);
    }
    path.corners = std::move(corners);
    path.status = reachesGoal ? NavMeshPathStatus::Complete : NavMeshPathStatus::Partial;
    return true;
}

}  // namespace Engine
