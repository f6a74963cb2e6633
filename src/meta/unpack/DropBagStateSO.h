#pragma once

#include "engine/base/AnimationCurve.h"
#include "engine/tween/Tween.h"
#include "presentation/statemachine/StateSO.h"

namespace Engine {
class Camera;
class CanvasGroup;
}  // namespace Engine

namespace VantorGames::UnpackAnimation {

class Bag;
class OpenPackAnimationSM;

/// Drops the bag of a packed sub-pack in front of the camera, which turns to follow it down.
class DropBagStateSO : public EditableStateMachine::StateSO {
public:
    static void Describe(Engine::Type<DropBagStateSO>& type);

    void SetupState(const Engine::Payload& parameters) override;
    void StateEnable() override;
    void StateUpdate() override {}
    /// Leaves the bag landed and the camera on it, however far the fall had come.
    void StateDisable() override;

    virtual bool HasSetup() const;

private:
    float dropDuration = 0;  ///< Seconds; the transitions wait as long.
    Engine::AnimationCurve bagDroppingCurve;
    Engine::AnimationCurve camFollowingCurve;

    Engine::Ref<OpenPackAnimationSM> controller;
    Engine::Ref<Bag> bagInstance;
    Engine::Ref<Engine::Camera> camera;
    Engine::Ref<Engine::CanvasGroup> unpackCanvasGroup;
    Engine::TweenSequence sequence;
};

}  // namespace VantorGames::UnpackAnimation
