#include "core/RegisterTypes.h"

#include "core/data/GenericVariableReference.h"
#include "core/data/HashtableBundleVariableReference.h"
#include "core/data/RangeProgressSO.h"
#include "core/data/ScriptableObjectVariable.h"
#include "core/data/TypedVariables.h"
#include "core/events/EventCodeAttribute.h"
#include "core/events/LevelEventCode.h"
#include "core/persistence/PPrefVariables.h"
#include "core/persistence/RangePPrefProgressSO.h"
#include "core/persistence/RangePPrefVariable.h"
#include "engine/content/Type.h"

using namespace Quenloft::Events;

namespace {

void RegisterData(Engine::TypeRegistry& types) {
    types.Add<BoolVariable, IntVariable, FloatVariable, StringVariable, Vector3Variable, ColorVariable,
              GameObjectVariable, ScriptableObjectVariable>();
    types.Add<BoolVariableReference, IntVariableReference, FloatVariableReference, StringVariableReference,
              Vector3VariableReference, ColorVariableReference, GameObjectVariableReference,
              AnimationCurveVariableReference, ScriptableObjectVariableReference, GenericVariableReference,
              HashtableBundleVariableReference>();
    types.Add<RangeIntVariable, RangeFloatVariable, RangeVector3Variable, RangeIntProgressSO,
              RangeFloatProgressSO>();
}

void RegisterPersistence(Engine::TypeRegistry& types) {
    types.Add<PPrefBoolVariable, PPrefIntVariable, PPrefFloatVariable, PPrefStringVariable,
              PPrefVector3Variable, PPrefDatetimeVariable>();
    types.Add<RangePPrefIntVariable, RangePPrefFloatVariable, RangePPrefIntProgressSO,
              RangePPrefFloatProgressSO>();
}

void RegisterEvents(Engine::TypeRegistry& types) {
    types.AddEnum<LevelEventCode, EventCodeAttribute>();
}

}  // namespace

void Core::RegisterTypes(Engine::TypeRegistry& types) {
    RegisterData(types);
    RegisterPersistence(types);
    RegisterEvents(types);
}
