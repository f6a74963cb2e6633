#pragma once

#include <memory>

#include "competition/match/PlayerInfo.h"
#include "core/data/Variable.h"

/// One contestant held in an asset, such as the opponent of the match being prepared.
class PlayerInfoVariable : public Variable<std::shared_ptr<PlayerInfo>> {};
