#pragma once

#include "engine/render/Frustum.h"
#include "engine/render/RenderFrame.h"
#include "engine/scene/Layers.h"

namespace Engine {

/// The shadows that the renderers on these layers throw into the frustum. They are made from the meshes'
/// shadow boxes, not their triangles: drawing every mesh twice is more than a software rasteriser can afford.
Shadows CastShadows(const Lighting& lighting, LayerMask layers, const Frustum& frustum);

}  // namespace Engine
