#pragma once

#include <chrono>

#include "engine/render/Screen.h"

namespace Engine {

/// Keeps frames from coming faster than the game has asked for, and measures them.
class FramePacer {
public:
    /// The least time between two frames, in seconds. `displayRate` is 0 when unknown.
    static double FramePeriod(Screen::Pacing pacing, int displayRate);

    /// Sleeps until the next frame is due, and returns the seconds since the last one was.
    float WaitForFrame(double period);
    /// Forgets the time that has passed since the last frame.
    void Restart() { *this = {}; }

private:
    using Steady = std::chrono::steady_clock;

    Steady::time_point lastFrame = Steady::now();
    Steady::time_point due = lastFrame;
};

}  // namespace Engine
