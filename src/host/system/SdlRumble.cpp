#include "host/system/SdlRumble.h"

#include <SDL.h>

#include "engine/base/Numbers.h"

namespace Engine {
namespace {

/// The motors stop by themselves this long after a step should have ended, even if no frame comes.
constexpr float graceSeconds = 0.05f;

Uint16 MotorSpeed(float fraction) {
    return static_cast<Uint16>(RoundToInt(Clamp01(fraction) * SDL_MAX_UINT16));
}

}  // namespace

void SdlRumble::Play(const HapticPattern& value) {
    pattern = value;
    DriveMotors();
}

void SdlRumble::SetLevel(float level) {
    pattern.level = level;
    DriveMotors();
}

void SdlRumble::SetFrequencyShift(float shift) {
    pattern.frequencyShift = shift;
    DriveMotors();
}

void SdlRumble::Stop() {
    Play({});
}

void SdlRumble::Advance(float seconds) {
    // One step a frame at most, so that a long frame swallows no pulse.
    if (pattern.steps.empty()) {
        return;
    }
    pattern.steps.front().seconds -= seconds;
    if (pattern.steps.front().seconds <= 0) {
        pattern.steps.erase(pattern.steps.begin());
        DriveMotors();
    }
}

void SdlRumble::Open() {
    isOpen = SDL_InitSubSystem(SDL_INIT_JOYSTICK) == 0;
    for (int index = 0; isOpen && controller == noController && index < SDL_NumJoysticks(); ++index) {
        SDL_Joystick* joystick = SDL_JoystickOpen(index);
        if (joystick && SDL_JoystickHasRumble(joystick)) {
            controller = SDL_JoystickInstanceID(joystick);
        } else if (joystick) {
            SDL_JoystickClose(joystick);
        }
    }
    isSupported = controller != noController;
}

void SdlRumble::Close() {
    if (!std::exchange(isOpen, false)) {
        return;
    }

    if (SDL_Joystick* joystick = SDL_JoystickFromInstanceID(std::exchange(controller, noController))) {
        SDL_JoystickClose(joystick);
    }
    SDL_QuitSubSystem(SDL_INIT_JOYSTICK);
}

void SdlRumble::DriveMotors() const {
    SDL_Joystick* joystick = isOpen ? SDL_JoystickFromInstanceID(controller) : nullptr;
    if (!joystick) {
        return;
    }

    const HapticPattern::Step step = pattern.steps.empty() ? HapticPattern::Step{} : pattern.steps.front();
    const float intensity = step.intensity * pattern.level;
    const float sharpness = Clamp01(step.sharpness + pattern.frequencyShift);

    // The heavy motor gives the dull end, the light one the sharp end, and in the middle both run fully.
    SDL_JoystickRumble(joystick, MotorSpeed(intensity * Clamp01(2 - 2 * sharpness)),
                       MotorSpeed(intensity * Clamp01(2 * sharpness)),
                       RoundToInt((step.seconds + graceSeconds) * 1000));
}

}  // namespace Engine
