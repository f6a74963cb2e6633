/*
 * Supplies the writer that mixes two colours by weight and sets the result on a graphic.
 */
#include "presentation/tween/EZAnimColor.h"

#include "engine/content/Type.h"

using namespace Engine;

namespace VantorGames {

void EZAnimColor::Describe(Type<EZAnimColor>& type) {
    type.Base<EZAnim<Color>>();
    type.Field("graphic", &EZAnimColor::graphic);
}

void EZAnimColor::SetAnimationCallBack() {
    // The graphic is fixed when the writer is made, while `from` and `to` are read at each sample,
    // so new ends show in mid-run.
    AnimationCallBack = [this, target = graphic](float weight) {
        if (target) {
            target->SetColor(From() + (To() - From()) * weight);
        }
    };
}

}  // namespace VantorGames
