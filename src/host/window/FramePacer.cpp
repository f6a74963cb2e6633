#include "host/window/FramePacer.h"

#include <algorithm>
#include <thread>
#include <utility>

namespace Engine {
namespace {

constexpr int usualDisplayRate = 60;

/// A driver may accept vertical sync and then not wait for it. A limit just above the display's rate catches
/// that, and is never felt where it does wait.
constexpr double verticalSyncHeadroom = 1.03;

}  // namespace

double FramePacer::FramePeriod(Screen::Pacing pacing, int displayRate) {
    const int rate = displayRate > 0 ? displayRate : usualDisplayRate;
    if (pacing.isVerticalSync) {
        return 1 / (rate * verticalSyncHeadroom);
    }
    return 1.0 / (pacing.targetFrameRate > 0 ? pacing.targetFrameRate : rate);
}

float FramePacer::WaitForFrame(double period) {
    // From the last due time, so that oversleeping does not add up; but a late frame is not made up for.
    const auto step = std::chrono::duration_cast<Steady::duration>(std::chrono::duration<double>(period));
    due = std::max(due + step, Steady::now());
    std::this_thread::sleep_until(due);

    const Steady::time_point now = Steady::now();
    return std::chrono::duration<float>(now - std::exchange(lastFrame, now)).count();
}

}  // namespace Engine
