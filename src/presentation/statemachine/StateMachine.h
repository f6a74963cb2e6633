#pragma once

namespace VantorGames::StateMachine {

/// A small finite-state machine built from plain objects in code. It has no clock: its owner steps the
/// controller once a frame, and every change of state happens inside that step or inside a call from outside.
/// This class only holds the machine's types.
class StateMachine {
public:
    StateMachine() = delete;

    class Event;
    class PredicateEvent;
    class ManualEvent;
    class Behaviour;
    class ActionBehaviour;
    class State;
    class Controller;
};

}  // namespace VantorGames::StateMachine
