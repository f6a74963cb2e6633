#pragma once

#include "engine/scene/Component.h"

namespace VantorGames::StateMachineBehaviour {

/// What a character does while a state is current: stepped once a frame by the state machine, and told when
/// its state is entered and left.
class StateBehaviour : public Engine::Component {
public:
    virtual void UpdateBehaviour() = 0;
    virtual void OnBehaviourEnable() {}
    virtual void OnBehaviourDisable() {}
};

}  // namespace VantorGames::StateMachineBehaviour
