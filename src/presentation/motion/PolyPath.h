#pragma once

#include <vector>

#include "engine/base/Vector.h"
#include "engine/scene/Component.h"

/// A path of straight pieces through points in its object's space, for things that follow it and for the
/// profile of a loft.
class PolyPath : public Engine::Component {
public:
    struct Point {
        static void Describe(Engine::Type<Point>& type);

        Engine::Vector3 position;  ///< In the path's own space.
        /// Kept with the point for whoever wants it; the path itself makes no use of it.
        Engine::Vector3 rotation;
    };

    static void Describe(Engine::Type<PolyPath>& type);

    PolyPath();

    const std::vector<Point>& Points() const { return points; }
    void SetPoints(std::vector<Point> value) { points = std::move(value); }

    /// A new list of the points' positions in the world, in path order.
    std::vector<Engine::Vector3> GetWorldPosition() const;

private:
    std::vector<Point> points;
};
