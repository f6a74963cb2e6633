#pragma once

#include "host/gl/GlProgram.h"

/// The shaders' sources. They are written for a software rasteriser, where a pixel costs far more than a
/// vertex and both sides of a branch are run: light is worked out for vertices, and options are compiled in
/// or out. Textures and results are premultiplied by their opacity.
namespace Engine::GlShaders {

/// Switches: LOOSE (vertices in the world, with no instances), LIT, SHADOWED, TEXTURED, SLICED (an array),
/// BLENDED, DEPTH_NORMALS.
extern const GlSource surface;
extern const GlSource outline;
extern const GlSource shadow;
extern const GlSource edgeFilter;
/// Switches: READ_1, READ_4 and READ_8 (each on top of the last) for the textures read, GLYPHS, GREY, SHINE,
/// MASK.
extern const GlSource canvas;

}  // namespace Engine::GlShaders
