#pragma once

#include "engine/scene/Component.h"

/// A place in the dock's layout kept for a count of the queued slots; it does nothing.
class PackDockQueueCounter : public Engine::Component {};
