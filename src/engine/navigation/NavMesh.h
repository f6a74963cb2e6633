#pragma once

#include <optional>
#include <vector>

#include "engine/base/Vector.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"

namespace Engine {

/// What a walker needs of the ground: where it fits and where it may step.
struct NavMeshBuildSettings {
    static void Describe(Type<NavMeshBuildSettings>& type);

    float agentRadius = 0.5f;
    float agentHeight = 2;
    /// The highest step that it climbs.
    float agentClimb = 0.4f;
    /// The steepest slope that it walks, in degrees.
    float agentSlope = 45;
    /// The size of the grid that the ground is measured on; finer is truer and slower to build.
    float cellSize = 0.15f;
    float cellHeight = 0.1f;
};

enum class NavMeshPathStatus { Invalid, Partial, Complete };

/// A way over the navigation mesh, as the points where it turns: its start, its corners and its end.
class NavMeshPath {
public:
    const std::vector<Vector3>& Corners() const { return corners; }
    /// Partial when the goal could not be reached and the path ends as near to it as it could.
    NavMeshPathStatus Status() const { return status; }
    void Clear();

private:
    friend class NavMeshQueries;

    std::vector<Vector3> corners;
    NavMeshPathStatus status = NavMeshPathStatus::Invalid;
};

/// The one navigation mesh of the game: the walkable tops of the solid colliders of the loaded scenes, with
/// room left around everything that stands on them. Built at run time from what stands now; it does not
/// follow later changes.
namespace Navigation {

/// Replaces the mesh. Triggers and the colliders of bodies that the world moves are left out. False, with no
/// mesh left, when nothing walkable was found.
bool Build(const NavMeshBuildSettings& settings, LayerMask layers = LayerMask::Everything());
void Clear();
bool HasMesh();
/// Changes with every build and clear.
int Version();

/// The nearest point on the mesh within `maxDistance` of the point.
std::optional<Vector3> SamplePosition(Vector3 point, float maxDistance);
/// False, with an invalid path, when either end is off the mesh. A goal that cannot be reached gives a
/// partial path and true.
bool CalculatePath(Vector3 from, Vector3 to, NavMeshPath& path);

}  // namespace Navigation

/// Builds the navigation mesh when it is enabled, from what stands in the scenes then.
class NavMeshSurface : public Component {
public:
    static void Describe(Type<NavMeshSurface>& type);

    const NavMeshBuildSettings& Settings() const { return settings; }
    /// Builds again, from what stands now.
    bool BuildNavMesh();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    NavMeshBuildSettings settings;
    LayerMask layers = LayerMask::Everything();
    int builtVersion = -1;
};

/// A walker's place on the navigation mesh, for finding its way. It does not move its object: whatever moves
/// the object warps the agent along before it asks.
class NavMeshAgent : public Component {
public:
    static void Describe(Type<NavMeshAgent>& type);

    /// Whether it stands on the current mesh. It takes its place when it is enabled, from its object's
    /// position, and again on a warp; a new mesh takes it off until then. A disabled agent stands nowhere.
    bool IsOnNavMesh() const;
    /// Where it stands on the mesh; its object's position while it is off.
    Vector3 Position() const;
    /// Puts it at the nearest point of the mesh within its height of the point. False, and off the mesh,
    /// when there is none, and while the agent is disabled.
    bool Warp(Vector3 point);
    /// From where it stands. False when it is off the mesh.
    bool CalculatePath(Vector3 target, NavMeshPath& path) const;

    float Radius() const { return radius; }
    float Height() const { return height; }

protected:
    void OnEnable() override;

private:
    float radius = 0.5f;
    float height = 2;

    std::optional<Vector3> placed;
    int placedOnVersion = -1;
};

}  // namespace Engine
