#pragma once

#include <vector>

#include "engine/tween/RunningTween.h"

namespace Engine {

/// The engine's side of a TweenSequence.
class RunningSequence final : public RunningTween {
public:
    explicit RunningSequence(Ref<Object> target) : RunningTween(target, 0) {}

    /// The time at which an appended step begins. Steps that are joined begin then too.
    float OpenNextSlot() { return lastSlot = duration; }
    float LastSlot() const { return lastSlot; }
    void Insert(float time, const std::shared_ptr<RunningTween>& tween);

private:
    struct Step {
        std::shared_ptr<RunningTween> tween;
        float start;
        float end;
    };

    void PlayPass(float position) override;
    void RewindPass(float position) override;
    void End() override;

    std::vector<Step> steps;  ///< By start, and then in the order added.
    float lastSlot = 0;
};

}  // namespace Engine
