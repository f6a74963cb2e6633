#include "presentation/RegisterTypes.h"

#include "engine/content/Type.h"
#include "engine/content/TypeRegistry.h"
#include "presentation/animations/AnimationEventListener.h"
#include "presentation/animations/AnimationEventTrigger.h"
#include "presentation/animations/AnimationSelectionResponse.h"
#include "presentation/animations/HapticSelectionResponse.h"
#include "presentation/animations/MultiImageTargetGraphics.h"
#include "presentation/animations/OutlineImageSelectionResponse.h"
#include "presentation/animations/ScaleButtonAnimationResponse.h"
#include "presentation/animations/ScaleTweeningVisibilityAnimation.h"
#include "presentation/animations/ScaleUpVisibility.h"
#include "presentation/animations/ScreenClampedUI.h"
#include "presentation/animations/SetActiveVisibilityAnimation.h"
#include "presentation/animations/TranslateTweeningVisibilityAnimation.h"
#include "presentation/animations/TweeningAnimationVisibility.h"
#include "presentation/animations/ZoomingVisibility.h"
#include "presentation/statemachine/EditableStateMachineController.h"
#include "presentation/statemachine/StateSO.h"
#include "presentation/statemachine/TransitionSO.h"

namespace {

void RegisterAnimations(Engine::TypeRegistry& types) {
    types.Add<AbstractTweeningVisibilityAnimation, ScaleTweeningVisibilityAnimation,
              TranslateTweeningVisibilityAnimation, SetActiveVisibilityAnimation>();
    types.Add<TweeningAnimationVisibility, ZoomingVisibility, ScaleUpVisibility, ScreenClampedUI>();
    types.Add<AnimationSelectionResponse, HapticSelectionResponse, OutlineImageSelectionResponse>();
    types.Add<ButtonAnimationResponse, ScaleButtonAnimationResponse, MultiImageTargetGraphics>();
    types.Add<AnimationEventTrigger, AnimationEventListener>();
}

void RegisterStateMachines(Engine::TypeRegistry& types) {
    using namespace VantorGames::EditableStateMachine;
    types.Add<StateSO, TransitionSO, EditableStateMachineController>();
}

}  // namespace

namespace Presentation {

void RegisterTypes(Engine::TypeRegistry& types) {
    RegisterAnimations(types);
    RegisterStateMachines(types);
}

}  // namespace Presentation
