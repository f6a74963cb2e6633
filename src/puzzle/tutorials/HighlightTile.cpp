/*
 * Registers the list of cells as a field named "highlightCoordinate".
 */
#include "puzzle/tutorials/HighlightTile.h"

#include "engine/content/Type.h"

namespace Carrowind {

void HighlightTile::Describe(Engine::Type<HighlightTile>& type) {
    type.Field("highlightCoordinate", &HighlightTile::HighlightCoordinate);
}

}  // namespace Carrowind
