#pragma once

#include "engine/tween/Tweens.h"

namespace Engine {
class Material;
}

/// These change the material for all who share it; Renderer::OwnMaterial gives one that is safe to change.
namespace Engine::Tweens {

Tween MaterialFade(Ref<Material> material, float alpha, float duration);

}  // namespace Engine::Tweens
