#pragma once

#include "engine/scene/Component.h"

namespace VantorGames::Template {

/// Starts the game's music as soon as there is a sound manager.
class BGMPlay : public Engine::Component {
protected:
    void OnStart() override;
};

}  // namespace VantorGames::Template
