/*
 * Hands the core classes and event enums to the engine's type registry. Core::RegisterTypes is the
 * single entry point and passes one registry by reference through a helper for each area. The
 * helpers keep no state and do not read what another has added. A new core class joins by
 * including its header above and naming it in the helper for its area.
 */
#include "core/RegisterTypes.h"

#include "core/data/EnumIconDictionarySO.h"
#include "core/data/GenericVariableReference.h"
#include "core/data/HashtableBundleVariableReference.h"
#include "core/data/ObjectLists.h"
#include "core/data/RangeProgressSO.h"
#include "core/data/RemoteConfigManager.h"
#include "core/data/RemoteConfigServices.h"
#include "core/data/ScriptableObjectVariable.h"
#include "core/data/TypedVariables.h"
#include "core/events/ActivateOnlyRaiseEvent.h"
#include "core/events/ApplicationLifecycleEventCode.h"
#include "core/events/ApplicationLifecycleEventNotifier.h"
#include "core/events/EngineLifecycleEvent.h"
#include "core/events/EventChannelSO.h"
#include "core/events/EventCodeAttribute.h"
#include "core/events/GameEventListeners.h"
#include "core/events/GameEventNotifier.h"
#include "core/events/LevelEventCode.h"
#include "core/events/OnTouchInteractionCallback.h"
#include "core/gui/AnimationConfig.h"
#include "core/gui/CanvasGroupVisibility.h"
#include "core/gui/CanvasSortOrderUpdater.h"
#include "core/gui/ComposeCanvasElementVisibilityController.h"
#include "core/gui/CompoundProgressBar.h"
#include "core/gui/CultureTextFormatConfig.h"
#include "core/gui/CustomDepthTextureRenderer.h"
#include "core/gui/GrayscaleUI.h"
#include "core/gui/ImageProgressBar.h"
#include "core/gui/MaterialPropertySetter.h"
#include "core/gui/RectTransformTween.h"
#include "core/gui/SnappableScrollView.h"
#include "core/gui/TextProgressBar.h"
#include "core/gui/TextureArraySO.h"
#include "core/gui/ValueTextUI.h"
#include "core/helpers/CoroutineRunner.h"
#include "core/helpers/FPSRequest.h"
#include "core/helpers/GridLayoutGroup3D.h"
#include "core/helpers/ScreenShotHelper.h"
#include "core/logging/GameDataSO.h"
#include "core/logging/InternalLoggerSetting.h"
#include "core/persistence/PPrefVariables.h"
#include "core/persistence/RangePPrefProgressSO.h"
#include "core/persistence/RangePPrefVariable.h"
#include "core/persistence/SavedDataManager.h"
#include "core/pools/GameObjectPoolSO.h"
#include "core/pools/ParticlePoolSO.h"
#include "engine/content/Type.h"

using namespace Quenloft::Events;
using namespace Quenloft::GUI;

namespace {

// Plain variables, the references to them, the ranged kinds, the object lists and the remote
// configuration services. Each is named as a concrete class, so a new value type needs its own
// entry for the variable and another for its reference.
void RegisterData(Engine::TypeRegistry& types) {
    types.Add<BoolVariable, IntVariable, FloatVariable, StringVariable, Vector3Variable, ColorVariable,
              GameObjectVariable, ScriptableObjectVariable>();
    types.Add<BoolVariableReference, IntVariableReference, FloatVariableReference, StringVariableReference,
              Vector3VariableReference, ColorVariableReference, GameObjectVariableReference,
              AnimationCurveVariableReference, ScriptableObjectVariableReference, GenericVariableReference,
              HashtableBundleVariableReference>();
    // A ranged variable and the progress object for it are separate classes and are listed
    // separately; the vector range has no progress class in this list.
    types.Add<RangeIntVariable, RangeFloatVariable, RangeVector3Variable, RangeIntProgressSO,
              RangeFloatProgressSO>();
    types.Add<GameObjectListSO, ScriptableObjectListSO, EnumIconDictionarySO>();
    // The manager is listed together with the service classes. These live in VantorGames, which
    // has no using directive here, so their names are written in full.
    types.Add<VantorGames::RemoteConfigManager, VantorGames::EngineRemoteSettingImplementation,
              VantorGames::EngineRemoteConfigImplementation, VantorGames::FirebaseRemoteConfig,
              VantorGames::LocalDictionaryRemoteConfigService>();
}

// The stored counterparts of the variables above, with the manager for saved data. Their ranged
// kinds exist here for int and float only.
void RegisterPersistence(Engine::TypeRegistry& types) {
    types.Add<PPrefBoolVariable, PPrefIntVariable, PPrefFloatVariable, PPrefStringVariable,
              PPrefVector3Variable, PPrefDatetimeVariable>();
    types.Add<RangePPrefIntVariable, RangePPrefFloatVariable, RangePPrefIntProgressSO,
              RangePPrefFloatProgressSO>();
    types.Add<SavedDataManager>();
}

void RegisterEvents(Engine::TypeRegistry& types) {
    // Enums go through AddEnum, one call for each, with the attribute type EventCodeAttribute as
    // the second argument. Both enums of event codes here carry it, and another one meant as event
    // codes would follow the same form.
    types.AddEnum<LevelEventCode, EventCodeAttribute>();
    types.AddEnum<ApplicationLifecycleEventCode, EventCodeAttribute>();
    // Nested types such as EventTuple and CoroutineRunnerTemporary have entries of their own
    // beside the class that contains them.
    types.Add<GameEventListeners, GameEventListeners::EventTuple, GameEventNotifier, ActivateOnlyRaiseEvent,
              ActivateOnlyRaiseEvent::CoroutineRunnerTemporary, OnTouchInteractionCallback,
              EngineLifecycleEvent, ApplicationLifecycleEventNotifier, ParamsEventChannelSO,
              VoidEventChannelSO>();
}

void RegisterPools(Engine::TypeRegistry& types) {
    types.Add<GameObjectPoolSO, ParticlePoolSO>();
}

void RegisterLogging(Engine::TypeRegistry& types) {
    types.Add<GameDataSO, VantorGames::InternalLoggerSetting>();
}

void RegisterHelpers(Engine::TypeRegistry& types) {
    types.Add<GridLayoutGroup3D, VantorGames::CoroutineRunner, VantorGames::Utils::FPSRequest,
              VantorGames::EditorUtil::ScreenShotHelper>();
}

// Grouped by purpose: visibility and layout, value texts with their number format, rendering,
// progress bars, and scrolling. The grouping is for the reader alone, since all calls add to the
// same registry.
void RegisterGui(Engine::TypeRegistry& types) {
    types.Add<CanvasGroupVisibility, ComposeCanvasElementVisibilityController, RectTransformTween,
              AnimationConfig, CanvasSortOrderUpdater>();
    types.Add<FloatValueTextUI, IntValueTextUI, StringValueTextUI, NumberFormatConfig>();
    types.Add<GrayscaleUI, Quenloft::Optimizations::MaterialPropertySetter, TextureArraySO,
              CustomDepthTextureRenderer>();
    types.Add<ImageProgressBar, SlicedFilledProgressBar, TextProgressBar, CompoundProgressBar>();
    types.Add<SnappableScrollView>();
}

}  // namespace

// Defined by its qualified name, so it must match the declaration in the header or it does not
// compile. The helpers above have internal linkage, which lets other source files use the same
// helper names; one that is not called from here registers nothing.
void Core::RegisterTypes(Engine::TypeRegistry& types) {
    RegisterData(types);
    RegisterPersistence(types);
    RegisterEvents(types);
    RegisterPools(types);
    RegisterLogging(types);
    RegisterHelpers(types);
    RegisterGui(types);
}
