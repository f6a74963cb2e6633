#pragma once

#include <span>

#include "engine/object/Ref.h"
#include "engine/render/DrawQueue.h"

namespace Engine {

/// Hands over quadrilaterals of four corners each, as one draw call. Without a material they are unlit and
/// blended.
void SubmitQuads(std::span<const LooseVertex> corners, Ref<Material> material, DrawQueue& queue);

}  // namespace Engine
