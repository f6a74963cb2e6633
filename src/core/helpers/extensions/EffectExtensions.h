#pragma once

#include "engine/animation/Animator.h"
#include "engine/render/effects/ParticleSystem.h"

namespace ExtensionMethods {

void ResetAllTriggers(Engine::Ref<Engine::Animator> animator);

/// For the system and every active one under it.
void ChangeParticleScalingMode(Engine::Ref<Engine::ParticleSystem> particles,
                               Engine::ParticleScalingMode mode);

}  // namespace ExtensionMethods
