#include "presentation/RegisterTypes.h"

#include "engine/content/Type.h"
#include "engine/content/TypeRegistry.h"
#include "presentation/animations/ScaleTweeningVisibilityAnimation.h"
#include "presentation/motion/Bezier.h"
#include "presentation/motion/BezierLineRenderer.h"
#include "presentation/motion/BezierLoft.h"
#include "presentation/motion/PolyPath.h"
#include "presentation/motion/PolyPathLineRenderer.h"
#include "presentation/tween/EZAnimColor.h"
#include "presentation/tween/EZAnimEngineEvent.h"
#include "presentation/tween/EZAnimSequence.h"
#include "presentation/tween/EZAnimTextCount.h"

namespace {

void RegisterAnimations(Engine::TypeRegistry& types) {
    types.Add<AbstractTweeningVisibilityAnimation, ScaleTweeningVisibilityAnimation>();
}

void RegisterTweens(Engine::TypeRegistry& types) {
    using namespace VantorGames;

    types.Add<EZAnimBase, EZAnimColor, EZAnimFloat, EZAnimVector2, EZAnimVector3, EZAnimTextCount,
              EZAnimSequence>();
}

void RegisterMotion(Engine::TypeRegistry& types) {
    using namespace VantorGames;

    types.Add<PolyPath, PolyPathLineRenderer, Bezier, BezierLineRenderer, BezierLoft>();
}

}  // namespace

namespace Presentation {

void RegisterTypes(Engine::TypeRegistry& types) {
    RegisterAnimations(types);
    RegisterTweens(types);
    RegisterMotion(types);
}

}  // namespace Presentation
