#include "puzzle/level/PoolParking.h"

#include "core/helpers/GameObjectExt.h"
#include "engine/tween/Tweens.h"

using namespace Engine;

namespace Carrowind::PoolParking {

void Park(Ref<SceneObject> object, Ref<Transform> container, int layer, bool atScaleZero) {
    object->SetParent(container->GetObject());
    const Ref<Transform> transform = object->GetTransform();
    Tweens::Kill(transform);
    transform->SetLocalPosition({});
    if (atScaleZero) {
        transform->SetLocalScale(Vector3(0));
    }
    GameObjectExt::SetLayer(object, layer, true);
    object->SetActive(false);
}

}  // namespace Carrowind::PoolParking
