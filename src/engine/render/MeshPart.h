#pragma once

#include <optional>
#include <vector>

#include "engine/base/Enum.h"
#include "engine/base/Quaternion.h"
#include "engine/render/MeshData.h"

namespace Engine {

template <class T>
class Type;

/// One simple solid of an authored mesh. Each stands upright, centred on its position, and fills its size.
struct MeshPart {
    enum class Shape {
        Box,
        Cylinder,
        Cone,
        Sphere,
        Capsule,  ///< As round as it is narrow.
        Torus,    ///< Lying flat; its tube is as thick as it is high.
        Quad,     ///< Facing up.
        Polygon,  ///< `points` as x and z, multiplied by the size, and as thick as it is high.
    };

    enum class Axes { None = 0, X = 1, Y = 2, Z = 4 };
    friend void Describe(Enum<Axes>& type) { type.Flags().Members<Axes::None, Axes::X, Axes::Y, Axes::Z>(); }

    static void Describe(Type<MeshPart>& type);

    /// Refuses values that make no solid.
    void OnAfterDeserialize() const;

    /// Its triangles about its own centre, with textures projected from above.
    MeshData Build() const;
    /// Where it stands in the mesh, followed by its mirror images.
    std::vector<Matrix4> Placements() const;

    Shape shape = Shape::Box;
    Vector3 size{1};
    Vector3 position;
    Quaternion rotation;
    Axes mirror = Axes::None;

    float rounding = 0;                   ///< The radius of its edges.
    std::optional<float> cornerRounding;  ///< A box's, seen from above; at least `rounding`.
    float taper = 1;                      ///< The width of its top, as a share of its bottom's.
    std::vector<Vector2> points;
    int detail = 2;  ///< Steps in a rounded edge: 1 is a bevel. A circle has 4 x (detail + 1) sides.

    std::optional<Color> color;
    /// Whether the material's colour multiplies its own. By default, only when it has no colour.
    std::optional<bool> isTinted;
};

}  // namespace Engine
