#pragma once

#include <memory>

#include "engine/scene/Component.h"
#include "meta/arenas/PvPArenaSO.h"
#include "shell/startup/IAsyncTask.h"

namespace VantorGames::PvP {

/// Builds the stage of an arena for a match; how is the concrete kind's.
class PvPStageSpawner : public Engine::Component {
public:
    /// Completes when the arena's stage is ready.
    virtual std::shared_ptr<IAsyncTask<>> SpawnStage(std::shared_ptr<PvPArenaSO> arenaSO) = 0;

protected:
    PvPStageSpawner() = default;
};

}  // namespace VantorGames::PvP
