#pragma once

#include <span>
#include <vector>

#include "engine/render/MeshData.h"

/// Solids made by leading a profile round an outline.
namespace Engine::Sweep {

/// Outlines lie in x and z, and run anticlockwise seen from above. A sharp corner is two points in one place.
struct OutlinePoint {
    Vector2 position;
    Vector2 normal;
    Vector2 inward;  ///< How far it moves for each unit of inset.
};

/// Profiles run upwards on the outside.
struct ProfilePoint {
    float inset = 0;
    float height = 0;
    Vector2 normal{1, 0};  ///< Outwards and upwards.
};

using Outline = std::vector<OutlinePoint>;
using Profile = std::vector<ProfilePoint>;

/// `steps` are those of one corner.
Outline RoundedRectangle(Vector2 size, float radius, int steps);
Outline Circle(float radius, int sides);
/// Of corners in either order. Gentle bends are shaded smooth.
Outline Polygon(std::vector<Vector2> corners);

/// A wall whose bottom and top edges are rounded in `steps` each.
Profile RoundedWall(float height, float radius, int steps);
/// A full circle that touches the outline from the inside.
Profile Tube(float radius, int sides);

/// The surface that the profile traces, with positions and normals.
MeshData Sides(const Outline& outline, const Profile& profile);
/// The flat face inside the outline at one point of a profile.
MeshData Cap(const Outline& outline, const ProfilePoint& level, bool facesUp);

}  // namespace Engine::Sweep
