#pragma once

#include "engine/object/Ref.h"

class AbstractPack;

namespace Engine {
class ParticleSystem;
}

// Small steps that several of the opening's card states take alike.
namespace VantorGames::UnpackAnimation::UnpackEffects {

/// The bag's shadow and its meshes, which vanish while a new item's card comes out of it.
void ShowPackBody(const AbstractPack& pack, bool isShown);

/// Shows an effect and plays it from the start.
void ShowAndPlay(Engine::Ref<Engine::ParticleSystem> effect);
/// Stops an effect and hides it; nothing for none.
void StopAndHide(Engine::Ref<Engine::ParticleSystem> effect);

}  // namespace VantorGames::UnpackAnimation::UnpackEffects
