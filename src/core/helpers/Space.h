#pragma once

/// Whether a position or a rotation is meant in the world, or relative to the object's parent.
enum class Space { World, Self };
