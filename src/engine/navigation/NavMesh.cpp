/*
 * Holds the game's single navigation mesh and answers queries against it. Build gathers collider
 * geometry, has it packed into a tile and loads that for queries; without a mesh the queries fail
 * quietly. A version number moves with each build and clear, so that whoever stored a position can
 * tell that it is out of date.
 */
#include "engine/navigation/NavMesh.h"

#include "engine/base/Static.h"
#include "engine/content/Type.h"
#include "engine/navigation/NavMeshBuilder.h"
#include "engine/navigation/NavMeshQueries.h"

namespace Engine {
namespace {

struct NavigationState {
    std::optional<NavMeshQueries> mesh;
    int version = 0;
};

Static<NavigationState> navigation;

}  // namespace

void NavMeshBuildSettings::Describe(Type<NavMeshBuildSettings>& type) {
    type.Field("agentRadius", &NavMeshBuildSettings::agentRadius);
    type.Field("agentHeight", &NavMeshBuildSettings::agentHeight);
    type.Field("agentClimb", &NavMeshBuildSettings::agentClimb);
    type.Field("agentSlope", &NavMeshBuildSettings::agentSlope);
    type.Field("cellSize", &NavMeshBuildSettings::cellSize);
    type.Field("cellHeight", &NavMeshBuildSettings::cellHeight);
}

void NavMeshPath::Clear() {
    corners.clear();
    status = NavMeshPathStatus::Invalid;
}

namespace Navigation {

bool Build(const NavMeshBuildSettings& settings, LayerMask layers) {
    // The old mesh goes first, so that the two are never held at once.
    navigation->mesh.reset();
    // Raised before the outcome is known, so that a failed build also outdates positions taken on
    // the old mesh.
    ++navigation->version;

    std::vector<unsigned char> tile = NavMeshBuilder::Build(NavMeshGeometry::OfColliders(layers), settings);
    // An empty tile means that no mesh could be built, and the state stays without one.
    if (!tile.empty()) {
        navigation->mesh = NavMeshQueries::Load(std::move(tile), settings);
    }
    return navigation->mesh.has_value();
}

void Clear() {
    navigation->mesh.reset();
    ++navigation->version;
}

bool HasMesh() {
    return navigation->mesh.has_value();
}

int Version() {
    return navigation->version;
}

std::optional<Vector3> SamplePosition(Vector3 point, float maxDistance) {
    return navigation->mesh ? navigation->mesh->SamplePosition(point, maxDistance) : std::nullopt;
}

bool CalculatePath(Vector3 from, Vector3 to, NavMeshPath& path) {
    if (!navigation->mesh) {
        // Emptied so that a reused path does not keep the corners of an earlier answer.
        path.Clear();
        return false;
    }
    return navigation->mesh->CalculatePath(from, to, path);
}

}  // namespace Navigation

}  // namespace Engine
