#pragma once

#include <functional>

namespace Engine {

/// What a routine waits for: `co_await Seconds(0.5f);`. A plain value that may be kept and used again.
struct Wait {
    enum class Kind { NextFrame, GameSeconds, RealSeconds, EndOfFrame, PhysicsStep, Condition };

    Kind kind = Kind::NextFrame;
    float seconds = 0;
    std::function<bool()> condition;
};

[[nodiscard]] inline Wait NextFrame() {
    return {};
}

/// Game time. Even a wait of no length ends in the next frame at the earliest.
[[nodiscard]] inline Wait Seconds(float seconds) {
    return {Wait::Kind::GameSeconds, seconds};
}

/// Time that runs on while the time scale is zero.
[[nodiscard]] inline Wait RealSeconds(float seconds) {
    return {Wait::Kind::RealSeconds, seconds};
}

/// After this frame is drawn, and before what was destroyed in it goes.
[[nodiscard]] inline Wait EndOfFrame() {
    return {Wait::Kind::EndOfFrame};
}

[[nodiscard]] inline Wait PhysicsStep() {
    return {Wait::Kind::PhysicsStep};
}

/// Tested at once, and then once a frame. When it already holds, the routine goes straight on.
[[nodiscard]] inline Wait Until(std::function<bool()> condition) {
    return {Wait::Kind::Condition, 0, std::move(condition)};
}

}  // namespace Engine
