#pragma once

#include <memory>

#include "core/data/Variable.h"
#include "meta/arenas/PvPArenaSO.h"

/// The arena that the player has chosen.
class PvPArenaVariable : public Variable<std::shared_ptr<PvPArenaSO>> {};
