#pragma once

#include <vector>

#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshGeometry.h"

namespace Engine {

/// Measures the ground on a grid of cells and turns what a walker can stand on into one tile of a
/// navigation mesh: cells under too low a ceiling or at a ledge are dropped, the walkable area shrinks by the
/// walker's radius from every edge and obstacle, and what is left becomes convex polygons with a finer
/// surface for heights.
namespace NavMeshBuilder {

/// The tile, as the bytes that NavMeshQueries loads. Empty when nothing walkable was found, and when the
/// settings or the size of the ground allow no mesh, which is logged.
std::vector<unsigned char> Build(const NavMeshGeometry& geometry, const NavMeshBuildSettings& settings);

}  // namespace NavMeshBuilder

}  // namespace Engine
