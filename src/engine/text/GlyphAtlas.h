#pragma once

#include "engine/base/Rect.h"
#include "engine/text/Font.h"

namespace Engine {

class Texture;

/// The distance fields of all the glyphs drawn so far, packed into textures. One field serves every size,
/// weight and outline.
namespace GlyphAtlas {

inline constexpr int texelsPerEm = 64;
inline constexpr int spreadTexels = 14;
/// How far from its edge a glyph's field tells the distance, in ems.
inline constexpr float reach = static_cast<float>(spreadTexels) / texelsPerEm;

struct Entry {
    Ref<Texture> texture;  ///< None for a glyph without a shape.
    Rect uv;
    Rect bounds;  ///< Of the field, in ems from the pen.
};

/// Makes the field when it is first asked for. An entry never moves.
const Entry& Find(Glyph glyph);

}  // namespace GlyphAtlas
}  // namespace Engine
