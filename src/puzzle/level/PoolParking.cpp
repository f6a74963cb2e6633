/*
 * Resets a returned object in one pass: Park moves it under the container, stops its tweens
 * through a recursive walk, then restores its transform, layer and active state.
 */
#include "puzzle/level/PoolParking.h"

#include "core/helpers/GameObjectExt.h"
#include "engine/render/MeshOutline.h"
#include "engine/tween/Tweens.h"

using namespace Engine;

namespace Carrowind::PoolParking {
namespace {

/// Tweens are kept by their target, which may be the object, its transform or any other of its components.
void KillTweensUnder(Ref<SceneObject> object) {
    Tweens::Kill(object);
    for (const Ref<Component> component : object->GetComponents<Component>()) {
        Tweens::Kill(component);
    }
    for (const Ref<SceneObject> child : object->Children()) {
        KillTweensUnder(child);
    }
}

}  // namespace

void Park(Ref<SceneObject> object, Ref<Transform> container, int layer, bool atScaleZero) {
    object->SetParent(container->GetObject());
    // Comes before the position and scale are reset, since a tween still running could overwrite
    // them on a later frame.
    KillTweensUnder(object);
    for (const Ref<MeshOutline> outline :
         object->GetComponentsInChildren<MeshOutline>(Search::IncludeInactive)) {
        outline->SetEnabled(false);
    }
    const Ref<Transform> transform = object->GetTransform();
    // Local to the new parent, so this relies on SetParent above to mean the container's origin.
    transform->SetLocalPosition({});
    if (atScaleZero) {
        transform->SetLocalScale(Vector3(0));
    }
    GameObjectExt::SetLayer(object, layer, true);
    object->SetActive(false);
}

}  // namespace Carrowind::PoolParking
