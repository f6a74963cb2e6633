#include "journeys/support/PackOpening.h"

#include "playtest/Sight.h"

namespace {

/// More than any opening of the game needs: a bag's drop, its skip and its summary are three taps.
constexpr int tapLimit = 200;
/// Long enough for a drop to land, or for a summary to take taps.
constexpr double secondsBetweenTaps = 0.7;

}  // namespace

bool TapThroughPackOpening(Playtest::Driver& driver) {
    bool wasShown = false;
    for (int tap = 0; tap < tapLimit && Playtest::FindOnScreen("PackOpening/Presentation/Ui/FullScreen");
         ++tap) {
        wasShown = true;
        driver.Tap(Playtest::FindOnScreen("Ui/Skip") ? "Ui/Skip" : "Ui/FullScreen");
        driver.Wait(secondsBetweenTaps);
    }
    return wasShown;
}
