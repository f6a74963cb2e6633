#pragma once

#include "engine/content/Blueprint.h"

namespace Engine {

/// Makes the planned object and all that is under it, with their names, switches, layers and transforms.
/// Components are the loader's business. Throws DataError.
void BuildObjects(ObjectPlan& plan, SceneObject& parent);

}  // namespace Engine
