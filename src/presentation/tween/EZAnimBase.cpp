/*
 * Registers the time scale flag and the operations that content can bind by name.
 */
#include "presentation/tween/EZAnimBase.h"

#include "engine/content/Type.h"

using namespace Engine;

void EZAnimBase::Describe(Type<EZAnimBase>& type) {
    type.Field("isIgnoreTimeScale", &EZAnimBase::isIgnoreTimeScale);
    using Run = void (EZAnimBase::*)();
    // Play and InversePlay are overloaded; the cast picks the form without arguments, which passes
    // on a null callback.
    type.Operation("Play", static_cast<Run>(&EZAnimBase::Play));
    type.Operation("InversePlay", static_cast<Run>(&EZAnimBase::InversePlay));
    type.Operation("SetToStart", &EZAnimBase::SetToStart);
    type.Operation("SetToEnd", &EZAnimBase::SetToEnd);
}
