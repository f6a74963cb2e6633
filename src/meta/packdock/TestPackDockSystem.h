#pragma once

#include "engine/scene/Component.h"

/// A marker that content may place with the dock while it is being tried out; it does nothing.
class TestPackDockSystem : public Engine::Component {};
