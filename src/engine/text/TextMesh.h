#pragma once

#include <span>

#include "engine/text/TextEffects.h"
#include "engine/text/TextLayout.h"

namespace Engine {

class CanvasMesh;

/// Adds all the shadows, then all the outlines, then the letters and pictures, so that no letter's outline
/// covers its neighbour.
void AddTextToMesh(CanvasMesh& mesh, std::span<const TextPiece> pieces, const TextLayout& layout,
                   const TextOutline& outline, const TextShadow& shadow);

void AddCaretToMesh(CanvasMesh& mesh, Vector2 pen, float fontSize);

}  // namespace Engine
