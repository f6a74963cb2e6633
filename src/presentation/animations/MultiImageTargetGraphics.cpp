/*
 * Binds the authored list of graphics to its content field, nothing more.
 */
#include "presentation/animations/MultiImageTargetGraphics.h"

#include "engine/content/Type.h"

void MultiImageTargetGraphics::Describe(Engine::Type<MultiImageTargetGraphics>& type) {
    type.Field("targetGraphics", &MultiImageTargetGraphics::targetGraphics);
}
