/*
 * Enters the presentation types in the engine's type registry. RegisterTypes is the way in: it
 * passes the registry to one helper for each area, and each helper names its types as template
 * arguments. The helpers are local to this source and share nothing but that registry. Using
 * directives stay inside the helpers, so the names one of them opens don't reach the next.
 */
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
#include "presentation/motion/Bezier.h"
#include "presentation/motion/BezierLineRenderer.h"
#include "presentation/motion/BezierLoft.h"
#include "presentation/motion/BoxObjectPlacer.h"
#include "presentation/motion/ColliderEvent.h"
#include "presentation/motion/DragdollController.h"
#include "presentation/motion/FollowPath.h"
#include "presentation/motion/ForceBasedCharacterController.h"
#include "presentation/motion/GoToTargetPosition.h"
#include "presentation/motion/OnCollisionCallback.h"
#include "presentation/motion/OnTriggerCallback.h"
#include "presentation/motion/PolyPath.h"
#include "presentation/motion/PolyPathLineRenderer.h"
#include "presentation/motion/TriggerEvent.h"
#include "presentation/motion/VirtualJoyStick.h"
#include "presentation/motion/VirtualJoyStickVisual.h"
#include "presentation/motion/gameloop/JoystickCharacterControl.h"
#include "presentation/motion/gameloop/StateBasedAnalyticsEmitter.h"
#include "presentation/motion/gameloop/StateBasedGameLoopManager.h"
#include "presentation/motion/gameloop/StateBasedLevelEndSoundFX.h"
#include "presentation/motion/gameloop/StateBasedWinParticleController.h"
#include "presentation/statemachine/EditableStateMachineController.h"
#include "presentation/statemachine/StateSO.h"
#include "presentation/statemachine/TransitionSO.h"
#include "presentation/statemachine/behaviour/Chasing.h"
#include "presentation/statemachine/behaviour/Idle.h"
#include "presentation/statemachine/behaviour/Patrol.h"
#include "presentation/statemachine/behaviour/StateMachineController.h"
#include "presentation/tween/EZAnimColor.h"
#include "presentation/tween/EZAnimEngineEvent.h"
#include "presentation/tween/EZAnimSequence.h"
#include "presentation/tween/EZAnimTextCount.h"
#include "presentation/views/CentralSnapScrollView.h"
#include "presentation/views/MainTabUnit.h"
#include "presentation/views/RecycleListView.h"
#include "presentation/views/TabbarController.h"
#include "presentation/views/Tabview.h"
#include "presentation/widgets/AdvancedSlider.h"
#include "presentation/widgets/AutoMoveNextScrollSnap.h"
#include "presentation/widgets/AutoSpinAround.h"
#include "presentation/widgets/CustomToggle.h"
#include "presentation/widgets/GridResizer.h"
#include "presentation/widgets/LazyTransform.h"
#include "presentation/widgets/MultiplyRewardArc.h"
#include "presentation/widgets/ProgressBarVFX.h"
#include "presentation/widgets/ScaleGridLayoutGroup.h"
#include "presentation/widgets/VideoRecordingFingerController.h"

namespace {

// Add takes lists of differing length, so a new type can join the list of its family and needs no
// call of its own. AbstractTweeningVisibilityAnimation and ButtonAnimationResponse have no include
// of their own name; they arrive through the other headers.
void RegisterAnimations(Engine::TypeRegistry& types) {
    types.Add<AbstractTweeningVisibilityAnimation, ScaleTweeningVisibilityAnimation,
              TranslateTweeningVisibilityAnimation, SetActiveVisibilityAnimation>();
    types.Add<TweeningAnimationVisibility, ZoomingVisibility, ScaleUpVisibility, ScreenClampedUI>();
    types.Add<AnimationSelectionResponse, HapticSelectionResponse, OutlineImageSelectionResponse>();
    types.Add<ButtonAnimationResponse, ScaleButtonAnimationResponse, MultiImageTargetGraphics>();
    types.Add<AnimationEventTrigger, AnimationEventListener>();
}

// StateSO is the base that SummaryStateSO and WaitForOpenStateSO name in their Describe; those two
// are not registered here.
void RegisterStateMachines(Engine::TypeRegistry& types) {
    using namespace VantorGames::EditableStateMachine;
    types.Add<StateSO, TransitionSO, EditableStateMachineController>();
}

// No namespace is opened here, so AutoMoveNextScrollSnap has to be written with its full QTV::IAP
// path. ScaleGridLayoutGroup is the global type that SummaryUI scales to its column count.
void RegisterWidgets(Engine::TypeRegistry& types) {
    types.Add<AdvancedSlider, ProgressBarVFX, GridResizer, ScaleGridLayoutGroup,
              QTV::IAP::AutoMoveNextScrollSnap>();
    types.Add<MultiplyRewardArc, LazyTransform, VideoRecordingFingerController, CustomToggle,
              AutoSpinAround>();
}

// The directive adds VantorGames to the lookup and takes nothing away, so global types could stand
// in the same list.
void RegisterViews(Engine::TypeRegistry& types) {
    using namespace VantorGames;
    types.Add<CentralSnapScrollView, RecycleListView, TabbarController, Tabview, MainTabUnit>();
}

void RegisterTweens(Engine::TypeRegistry& types) {
    using namespace VantorGames;

    // EZAnimBase, EZAnimFloat and the two vector types have no include of their own name and come
    // in through the tween headers. Dropping one of those because it looks unused can break this
    // list.
    types.Add<EZAnimBase, EZAnimColor, EZAnimFloat, EZAnimVector2, EZAnimVector3, EZAnimTextCount,
              EZAnimSequence>();
}

void RegisterMotion(Engine::TypeRegistry& types) {
    using namespace VantorGames;

    types.Add<PolyPath, PolyPathLineRenderer, Bezier, BezierLineRenderer, BezierLoft>();
    types.Add<ColliderEvent, TriggerEvent, OnCollisionCallback, OnTriggerCallback>();
    types.Add<VirtualJoyStickSharedData, VirtualJoyStick, VirtualJoyStickVisual>();
    // The nested Link is listed in its own right, beside the class that holds it.
    types.Add<ForceBasedCharacterController, ForceBasedCharacterController::Link, DragdollController,
              ObjectPlacer, BoxObjectPlacer>();
    // FollowPath needs its qualifier, since the directive opens VantorGames but not the namespaces
    // inside it.
    types.Add<StateMachine::FollowPath, GoToTargetPosition>();
}

void RegisterGameLoopTemplate(Engine::TypeRegistry& types) {
    using namespace VantorGames::Template;
    // StateUIController and GameOverUI also lack an include of their own name, so this list
    // depends on what the game loop headers bring in.
    types.Add<StateBasedGameLoopManager, StateUIController, GameOverUI, StateBasedAnalyticsEmitter,
              StateBasedLevelEndSoundFX, StateBasedWinParticleController, JoystickCharacterControl>();
}

// Separate from RegisterStateMachines, which opens EditableStateMachine. Names as general as State
// and Idle are the reason to keep this directive inside the function: at file scope they would be
// visible to every helper and could become ambiguous.
void RegisterCharacterStateMachine(Engine::TypeRegistry& types) {
    using namespace VantorGames::StateMachineBehaviour;
    types.Add<StateMachineController, State, StateEvent, EnterTrigger, ExitTrigger, WaitTrigger>();
    types.Add<StateBehaviour, Idle, Patrol, Chasing>();
}

}  // namespace

namespace Presentation {

// The one function here that other sources can call. A new helper has to be called from this list,
// or its types don't reach the registry.
void RegisterTypes(Engine::TypeRegistry& types) {
    RegisterAnimations(types);
    RegisterWidgets(types);
    RegisterViews(types);
    RegisterTweens(types);
    RegisterMotion(types);
    RegisterStateMachines(types);
    RegisterGameLoopTemplate(types);
    RegisterCharacterStateMachine(types);
}

}  // namespace Presentation
