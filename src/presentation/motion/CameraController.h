#pragma once

#include "engine/scene/Component.h"

namespace VantorGames {

/// The common root of camera controllers that work on a value of type T. It has no behaviour of its own: a
/// controller derives from it to be found as one.
template <class T>
class CameraController : public Engine::Component {};

}  // namespace VantorGames
