/*
 * Lists the model, effects and drop points that content assigns to a pack, and reaches the model's
 * scene object through its transform.
 */
#include "meta/unpack/AbstractPack.h"

#include "engine/animation/Animator.h"
#include "engine/content/Type.h"
#include "engine/render/effects/ParticleSystem.h"
#include "engine/scene/Transform.h"
#include "meta/unpack/BagDropOnGroundFX.h"

using namespace Engine;

void AbstractPack::Describe(Type<AbstractPack>& type) {
    type.Field("packModel", &AbstractPack::packModel);
    type.Field("packDropOnGroundFX", &AbstractPack::packDropOnGroundFX);
    type.Field("packShadow", &AbstractPack::packShadow);
    type.Field("startDropPoint", &AbstractPack::startDropPoint);
    type.Field("endDropPoint", &AbstractPack::endDropPoint);
    type.Field("startCamDropRot", &AbstractPack::startCamDropRot);
    type.Field("endCamDropRot", &AbstractPack::endCamDropRot);
    type.Field("packCenterCamRot", &AbstractPack::packCenterCamRot);
    type.Field("lightFX", &AbstractPack::lightFX);
    type.Field("packAnimator", &AbstractPack::packAnimator);
}

// Only the transform is stored, so the object is derived from it on each call. A pack without a
// model gives an empty reference, which callers need to check before using it.
Ref<SceneObject> AbstractPack::PackModelObject() const {
    return packModel ? packModel->GetObject() : Ref<SceneObject>();
}
