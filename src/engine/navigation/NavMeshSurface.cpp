#include "engine/content/Type.h"
#include "engine/navigation/NavMesh.h"

namespace Engine {

void NavMeshSurface::Describe(Type<NavMeshSurface>& type) {
    // After the colliders of its own scene have stood up, and before any agent there takes its place.
    type.ExecutionOrder(engineOrder + 1);
    type.Field("settings", &NavMeshSurface::settings);
    type.Field("layers", &NavMeshSurface::layers);
    type.Operation("BuildNavMesh", &NavMeshSurface::BuildNavMesh);
}

bool NavMeshSurface::BuildNavMesh() {
    const bool built = Navigation::Build(settings, layers);
    builtVersion = built ? Navigation::Version() : -1;
    return built;
}

void NavMeshSurface::OnEnable() {
    BuildNavMesh();
}

void NavMeshSurface::OnDisable() {
    // Another surface's later mesh is not this one's to take away.
    if (builtVersion == Navigation::Version()) {
        Navigation::Clear();
    }
    builtVersion = -1;
}

}  // namespace Engine
