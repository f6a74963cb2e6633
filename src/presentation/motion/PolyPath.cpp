/*
 * Registers the path's points for content and converts their positions from the object's space to
 * the world on request.
 */
#include "presentation/motion/PolyPath.h"

#include "engine/content/Type.h"
#include "engine/scene/Transform.h"

using namespace Engine;

void PolyPath::Point::Describe(Type<Point>& type) {
    type.Field("position", &Point::position);
    type.Field("rotation", &Point::rotation);
}

void PolyPath::Describe(Type<PolyPath>& type) {
    type.Field("points", &PolyPath::points);
}

// A new path is one straight piece, one unit long, along the object's own z axis.
PolyPath::PolyPath() : points{{.position = Vector3(0, 0, 0)}, {.position = Vector3(0, 0, 1)}} {}

std::vector<Vector3> PolyPath::GetWorldPosition() const {
    std::vector<Vector3> positions;
    positions.reserve(points.size());
    for (const Point& point : points) {
        // The transform is applied at call time, so a list fetched earlier doesn't follow the
        // object when it moves.
        positions.push_back(GetTransform()->TransformPoint(point.position));
    }
    return positions;
}
