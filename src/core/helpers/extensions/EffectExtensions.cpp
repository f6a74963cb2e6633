/*
 * Spreads one call over many targets: the triggers that an animator lists, or a particle system
 * together with those below it.
 */
#include "core/helpers/extensions/EffectExtensions.h"

using namespace Engine;

void ExtensionMethods::ResetAllTriggers(Ref<Animator> animator) {
    for (const std::string& name : animator->TriggerNames()) {
        animator->ResetTrigger(name);
    }
}

void ExtensionMethods::ChangeParticleScalingMode(Ref<ParticleSystem> particles, ParticleScalingMode mode) {
    for (const Ref<ParticleSystem> system : particles->GetComponentsInChildren<ParticleSystem>()) {
        system->SetScalingMode(mode);
    }
}
