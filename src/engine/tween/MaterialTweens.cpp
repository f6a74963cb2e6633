/*
 * Fades a material's alpha with a property tween whose setter reads the colour afresh each time,
 * so changes made meanwhile to its other channels survive.
 */
#include "engine/tween/MaterialTweens.h"

#include "engine/render/Material.h"

namespace Engine::Tweens {

Tween MaterialFade(Ref<Material> material, float alpha, float duration) {
    const auto get = [](const Material& self) { return self.GetColor().a; };
    const auto set = [](Material& self, float value) { self.SetColor(self.GetColor().WithAlpha(value)); };
    return Property(material, get, set, alpha, duration);
}

}  // namespace Engine::Tweens
