/*
 * Adds a fixed turn to its object's local rotation on each frame.
 */
#include "presentation/widgets/AutoSpinAround.h"

#include "engine/base/Quaternion.h"
#include "engine/content/Type.h"
#include "engine/scene/Transform.h"

using namespace Engine;

void AutoSpinAround::Describe(Type<AutoSpinAround>& type) {
    type.Field("rotateDirection", &AutoSpinAround::rotateDirection);
    type.Field("speed", &AutoSpinAround::speed);
}

void AutoSpinAround::OnFrame() {
    const Ref<Transform> own = GetTransform();
    // Multiplying on the right turns about the object's own axes. At speed 2, the default
    // direction gives 0.3 degrees about z.
    own->SetLocalRotation(own->LocalRotation() * FromEuler(speed * rotateDirection));
}
