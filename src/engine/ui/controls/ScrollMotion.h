#pragma once

/// How scrolled content moves along one axis, in canvas units and seconds. The steps are exact solutions, so
/// the motion is the same at any frame rate.
namespace Engine::ScrollMotion {

struct State {
    float position = 0;
    float velocity = 0;
};

/// Slows down evenly until it stops.
State Glide(State state, float seconds);
/// Comes to rest exactly on the target, without swinging about it.
State Spring(State state, float target, float seconds);

/// Where a drag takes content that rests between `min` and `max`. Beyond those it follows less and less, and
/// never by as much as `viewLength`.
float Pull(float position, float dragged, float min, float max, float viewLength);

/// The pointer's recent speed, after it has moved by `dragged` more.
float TrackSpeed(float velocity, float dragged, float seconds);

}  // namespace Engine::ScrollMotion
