#include "engine/application/RegisterTypes.h"

#include "engine/content/Type.h"
#include "engine/scene/RectTransform.h"

namespace Engine {

void RegisterTypes(TypeRegistry& types) {
    types.Add<SceneObject, Transform, RectTransform>();
}

}  // namespace Engine
