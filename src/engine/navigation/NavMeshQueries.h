#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/navigation/NavMesh.h"

namespace Engine {

/// A loaded navigation mesh and the searches over it: the nearest point of the mesh, and the shortest way
/// between two points on it.
class NavMeshQueries {
public:
    /// None, with a warning, when the tile cannot be loaded. `settings` are those that it was built with.
    static std::optional<NavMeshQueries> Load(std::vector<unsigned char> tile,
                                              const NavMeshBuildSettings& settings);

    NavMeshQueries(NavMeshQueries&&) noexcept;
    NavMeshQueries& operator=(NavMeshQueries&&) noexcept;
    ~NavMeshQueries();

    std::optional<Vector3> SamplePosition(Vector3 point, float maxDistance) const;
    /// Each end goes to the nearest point of the mesh within the walker's reach of it: twice its radius
    /// across and its height up or down.
    bool CalculatePath(Vector3 from, Vector3 to, NavMeshPath& path);

private:
    struct Detour;

    explicit NavMeshQueries(std::unique_ptr<Detour> detour);

    std::unique_ptr<Detour> detour;
};

}  // namespace Engine
