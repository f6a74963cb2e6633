#pragma once

#include "engine/base/Color.h"
#include "engine/base/Vector.h"

namespace Engine {

/// A key light with sky and ground fill. The defaults are a sunny day on which a face turned upwards shows
/// just its own colour.
struct Lighting {
    Vector3 direction{0.33f, -0.91f, -0.25f};  ///< The way the key light travels.
    Color color{0.42f, 0.39f, 0.32f, 1};
    Color skyColor{0.605f, 0.635f, 0.70f, 1};
    Color groundColor{0.72f, 0.66f, 0.63f, 1};

    Color shadowColor{0.22f, 0.26f, 0.48f, 0.36f};  ///< Its opacity is the shadows' strength.
    float shadowSoftness = 0.15f;                   ///< Half the width of a shadow's edge, in world units.
    /// What is no higher than this takes every shadow.
    float floorHeight = 0.1f;
    /// What is wholly above this also shades whatever stands on the floor.
    float flightHeight = 1.2f;
};

}  // namespace Engine
