#pragma once

#include "meta/arenas/PvPTournamentSO.h"

/// The drone league: the arenas of the game, in tier order.
class DroneTournamentSO : public PvPTournamentSO {};
