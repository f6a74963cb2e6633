/*
 * Binds the asset's ease, duration and curve to the names content uses for them.
 */
#include "core/gui/AnimationConfig.h"

#include "engine/content/Type.h"

void AnimationConfig::Describe(Engine::Type<AnimationConfig>& type) {
    type.Field("ease", &AnimationConfig::m_Ease);
    type.Field("duration", &AnimationConfig::m_Duration);
    type.Field("curve", &AnimationConfig::m_Curve);
}
