/*
 * Mixes `from` and `to` by the weight and publishes the value through an event list, so this kind
 * needs no target of its own.
 */
#include "presentation/tween/EZAnimEngineEvent.h"

#include "engine/content/Type.h"

using namespace Engine;

namespace VantorGames {

template <class T>
void EZAnimEngineEvent<T>::Describe(Type<EZAnimEngineEvent>& type) {
    type.template Base<EZAnim<T>>();
    type.Field("engineAnimationCallBack", &EZAnimEngineEvent::engineAnimationCallBack);
}

template <class T>
void EZAnimEngineEvent<T>::SetAnimationCallBack() {
    // The base class depends on T, so its members are found only through `this->`.
    this->AnimationCallBack = [this](float weight) {
        if (!engineAnimationCallBack.IsEmpty()) {
            // From 10 to 20, a weight of 1.2 sends 22.
            engineAnimationCallBack.Invoke(this->From() + (this->To() - this->From()) * weight);
        }
    };
}

template class EZAnimEngineEvent<float>;
template class EZAnimEngineEvent<Vector2>;
template class EZAnimEngineEvent<Vector3>;

}  // namespace VantorGames
