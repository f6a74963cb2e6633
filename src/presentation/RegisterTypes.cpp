#include "presentation/RegisterTypes.h"

#include "engine/content/Type.h"
#include "engine/content/TypeRegistry.h"
#include "presentation/animations/ScaleTweeningVisibilityAnimation.h"

namespace {

void RegisterAnimations(Engine::TypeRegistry& types) {
    types.Add<AbstractTweeningVisibilityAnimation, ScaleTweeningVisibilityAnimation>();
}

}  // namespace

namespace Presentation {

void RegisterTypes(Engine::TypeRegistry& types) {
    RegisterAnimations(types);
}

}  // namespace Presentation
