#pragma once

/// The game's clock, in seconds. Game time is real time multiplied by the time scale.
namespace Engine::Time {

/// Game time from one physics step to the next.
inline constexpr float physicsStep = 1.0f / 120;
/// A frame that took longer counts as this long.
inline constexpr float longestFrame = 0.1f;

/// The game time that this frame covers; inside a physics step, that the step covers.
float Delta();
float UnscaledDelta();

/// Since launch, as of the start of this frame.
double Now();
double UnscaledNow();
long FrameCount();

/// A change takes effect from the next frame. Below zero counts as zero.
float Scale();
void SetScale(float scale);

// For the application's frame.
void BeginFrame(float realSeconds);
/// Enters this frame's next physics step, or returns false when none is left. A frame shorter than a step
/// gets one short step, so that whatever moves in the physics step moves on every drawn frame.
bool NextPhysicsStep();

}  // namespace Engine::Time
