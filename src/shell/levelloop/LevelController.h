#pragma once

#include "engine/object/EventList.h"
#include "engine/scene/Component.h"

namespace VantorGames {

/// The root of a level object, by which the level loop starts, watches and ends the level. Each event
/// passes the controller itself.
class LevelController : public Engine::Component {
public:
    using Event = Engine::EventList<Engine::Ref<LevelController>>;
    using EventListener = Engine::Listener<Engine::Ref<LevelController>>;

    virtual void StartLevel();
    virtual void EndLevel();
    virtual void PauseLevel();
    virtual void ResumeLevel();
    /// Whether the level that has ended was won.
    virtual bool IsVictory() const { return true; }

    Event LevelStarted;
    Event LevelEnded;
    Event LevelPaused;
    Event LevelResumed;
};

}  // namespace VantorGames
