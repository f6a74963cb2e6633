#include "engine/tween/Tweens.h"

#include <algorithm>
#include <iterator>
#include <vector>

#include "engine/base/Static.h"
#include "engine/routines/Time.h"
#include "engine/tween/RunningSequence.h"

namespace Engine::Tweens {
namespace {

using TweenList = std::vector<std::shared_ptr<RunningTween>>;

/// Steps of sequences too, so that they can be found by target. Only Update and Clear remove any.
Static<TweenList> tweens;
Static<int> lastId;

template <class Matches>
void KillWhere(Completion completion, Matches matches) {
    // By index, and not beyond the present end: a callback may add tweens, and those are to stay.
    for (size_t index = 0, count = tweens->size(); index < count; ++index) {
        RunningTween& tween = *(*tweens)[index];
        if (matches(tween) && tween.IsLive()) {
            tween.Kill(completion);
        }
    }
}

void Sweep() {
    // Released only once the list is whole again: what their callbacks hold may run code as it goes.
    TweenList ended;
    for (auto& tween : *tweens) {
        if (!tween->IsLive()) {
            ended.push_back(std::move(tween));
        }
    }
    std::erase(*tweens, nullptr);
}

}  // namespace

Tween Drive(Ref<Object> target, float duration, std::function<TweenSetter()> begin) {
    return Tween(
        tweens->emplace_back(std::make_shared<RunningValueTween>(target, duration, std::move(begin))));
}

Tween Timer(Ref<Object> target, float duration) {
    return Drive(target, duration, nullptr);
}

TweenSequence Sequence(Ref<Object> target) {
    return TweenSequence(tweens->emplace_back(std::make_shared<RunningSequence>(target)));
}

void Kill(Ref<Object> target, Completion completion) {
    KillWhere(completion, [target](const RunningTween& tween) { return tween.Target() == target; });
}

void Kill(TweenId id, Completion completion) {
    if (id != TweenId::None) {
        KillWhere(completion, [id](const RunningTween& tween) { return tween.settings.id == id; });
    }
}

TweenId NewId() {
    return static_cast<TweenId>(++*lastId);
}

bool IsTweening(Ref<Object> target) {
    return std::ranges::any_of(
        *tweens, [target](const auto& tween) { return tween->Target() == target && tween->IsPlaying(); });
}

int LiveCount() {
    return std::ranges::count_if(*tweens,
                                 [](const auto& tween) { return !tween->IsStep() && tween->IsPlaying(); });
}

void Update() {
    for (size_t index = 0, count = tweens->size(); index < count; ++index) {
        RunningTween& tween = *(*tweens)[index];
        if (!tween.IsStep()) {
            tween.Advance(tween.settings.isUnscaled ? Time::UnscaledDelta() : Time::Delta());
        }
    }
    Sweep();
}

void Clear() {
    const TweenList dropped = std::exchange(*tweens, {});
}

}  // namespace Engine::Tweens
