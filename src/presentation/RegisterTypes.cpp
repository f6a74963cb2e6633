#include "presentation/RegisterTypes.h"

#include "engine/content/Type.h"
#include "engine/content/TypeRegistry.h"
#include "presentation/animations/ScaleTweeningVisibilityAnimation.h"
#include "presentation/views/CentralSnapScrollView.h"
#include "presentation/views/MainTabUnit.h"
#include "presentation/views/RecycleListView.h"
#include "presentation/views/TabbarController.h"
#include "presentation/views/Tabview.h"

namespace {

void RegisterAnimations(Engine::TypeRegistry& types) {
    types.Add<AbstractTweeningVisibilityAnimation, ScaleTweeningVisibilityAnimation>();
}

void RegisterViews(Engine::TypeRegistry& types) {
    using namespace VantorGames;
    types.Add<CentralSnapScrollView, RecycleListView, TabbarController, Tabview, MainTabUnit>();
}

}  // namespace

namespace Presentation {

void RegisterTypes(Engine::TypeRegistry& types) {
    RegisterAnimations(types);
    RegisterViews(types);
}

}  // namespace Presentation
