#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Animator;
class ParticleSystem;
}  // namespace Engine

namespace VantorGames::UnpackAnimation {
class BagDropOnGroundFX;
}

/// The 3D model of a pack as the pack opening shows it: the model that falls, the points it falls between,
/// the camera's rotations on the way, and the animator that opens it.
class AbstractPack : public Engine::Component {
public:
    static void Describe(Engine::Type<AbstractPack>& type);

    Engine::Ref<Engine::Transform> PackTransform() const { return packModel; }
    Engine::Ref<Engine::SceneObject> PackModelObject() const;
    /// Played when the fall ends.
    Engine::Ref<VantorGames::UnpackAnimation::BagDropOnGroundFX> PackDropOnGroundFX() const {
        return packDropOnGroundFX;
    }
    Engine::Ref<Engine::SceneObject> PackShadow() const { return packShadow; }
    Engine::Ref<Engine::SceneObject> StartDropPoint() const { return startDropPoint; }
    Engine::Ref<Engine::SceneObject> EndDropPoint() const { return endDropPoint; }
    Engine::Ref<Engine::SceneObject> StartCamDropRot() const { return startCamDropRot; }
    Engine::Ref<Engine::SceneObject> EndCamDropRot() const { return endCamDropRot; }
    Engine::Ref<Engine::SceneObject> PackCenterCamRot() const { return packCenterCamRot; }
    Engine::Ref<Engine::ParticleSystem> LightFX() const { return lightFX; }
    /// Triggers "DropBox", "FirstOpen" and "Open", and the float "OpenSpeed".
    Engine::Ref<Engine::Animator> PackAnimator() const { return packAnimator; }

protected:
    AbstractPack() = default;

private:
    Engine::Ref<Engine::Transform> packModel;
    Engine::Ref<VantorGames::UnpackAnimation::BagDropOnGroundFX> packDropOnGroundFX;
    Engine::Ref<Engine::SceneObject> packShadow;  ///< Hidden while a new item's card flies out.
    Engine::Ref<Engine::SceneObject> startDropPoint;
    Engine::Ref<Engine::SceneObject> endDropPoint;
    Engine::Ref<Engine::SceneObject> startCamDropRot;
    Engine::Ref<Engine::SceneObject> endCamDropRot;
    Engine::Ref<Engine::SceneObject> packCenterCamRot;
    Engine::Ref<Engine::ParticleSystem> lightFX;
    Engine::Ref<Engine::Animator> packAnimator;
};
