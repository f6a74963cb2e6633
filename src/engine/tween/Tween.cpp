/*
 * Implements the handles through which callers adjust, stop and await a tween. Each call first
 * locks the weak pointer and does nothing if the tween is over; the setters then go through With,
 * which edits the running tween's settings in place. TweenSequence narrows the same pointer to a
 * RunningSequence and inserts steps into it, so a step must still be live when it is added.
 */
#include "engine/tween/Tween.h"

#include "engine/tween/RunningSequence.h"
#include "engine/tween/Tweens.h"

namespace Engine {
namespace {

std::shared_ptr<RunningSequence> AsSequence(const std::shared_ptr<RunningTween>& tween) {
    // Null both for a null pointer and for a tween that is no sequence.
    return std::dynamic_pointer_cast<RunningSequence>(tween);
}

}  // namespace

std::shared_ptr<RunningTween> Tween::Lock() const {
    const auto running = tween.lock();
    // The list of tweens may still hold one that has ended, so a successful lock alone does not
    // show that it is live.
    return running && running->IsLive() ? running : nullptr;
}

template <class Change>
Tween Tween::With(Change change) const {
    if (const auto running = Lock()) {
        change(running->settings);
    }
    // The same handle again, so calls can be chained even when the tween is over.
    return *this;
}

Tween Tween::SetEase(Ease ease) const {
    return With([&](TweenSettings& settings) { settings.ease = ease; });
}

Tween Tween::SetEase(const AnimationCurve& curve) const {
    return SetEase(Ease::Custom, curve);
}

Tween Tween::SetEase(Ease ease, const AnimationCurve& curve) const {
    // The curve is stored whatever the ease, but is read only for Custom.
    return SetEase(ease).With([&](TweenSettings& settings) { settings.curve = curve; });
}

Tween Tween::SetDelay(float seconds) const {
    return With([&](TweenSettings& settings) { settings.delay = std::max(0.0f, seconds); });
}

Tween Tween::SetLoops(int count, LoopType type) const {
    return With([&](TweenSettings& settings) {
        // Any negative count means endless, and 0 becomes 1.
        settings.loops = count < 0 ? endless : std::max(count, 1);
        settings.loopType = type;
    });
}

Tween Tween::SetUnscaledTime(bool isUnscaled) const {
    return With([&](TweenSettings& settings) { settings.isUnscaled = isUnscaled; });
}

Tween Tween::SetId(TweenId id) const {
    return With([&](TweenSettings& settings) { settings.id = id; });
}

Tween Tween::OnStart(Listener<> listener) const {
    // Replaces the listener set before; there is room for one of each kind.
    return With([&](TweenSettings& settings) { settings.onStart = std::move(listener); });
}

Tween Tween::OnUpdate(Listener<> listener) const {
    return With([&](TweenSettings& settings) { settings.onUpdate = std::move(listener); });
}

Tween Tween::OnComplete(Listener<> listener) const {
    return With([&](TweenSettings& settings) { settings.onComplete = std::move(listener); });
}

void Tween::Kill(Completion completion) const {
    // The lock holds the tween in memory while its callbacks run.
    if (const auto running = Lock()) {
        running->Kill(completion);
    }
}

bool Tween::IsPlaying() const {
    const auto running = Lock();
    return running && running->IsPlaying();
}

Wait Tween::Finished() const {
    // The wait keeps its own copy of the handle, and also ends when the tween is killed or loses
    // its target.
    return Until([self = *this] { return !self.IsPlaying(); });
}

TweenSequence TweenSequence::Append(const Tween& step) const {
    const auto sequence = AsSequence(Lock());
    // The slot opens at the present end. After steps that fill 2 s, this one starts at 2, and so
    // does a step joined to it, even if this one lasts longer.
    return Insert(sequence ? sequence->OpenNextSlot() : 0, step);
}

TweenSequence TweenSequence::Join(const Tween& step) const {
    const auto sequence = AsSequence(Lock());
    return Insert(sequence ? sequence->LastSlot() : 0, step);
}

TweenSequence TweenSequence::Insert(float seconds, const Tween& step) const {
    const auto sequence = AsSequence(Lock());
    if (!sequence) {
        // Left alone it would play by itself, out of turn.
        step.Kill();
    } else if (const auto running = step.Lock()) {
        // A negative time counts as 0.
        sequence->Insert(std::max(0.0f, seconds), running);
    }
    return *this;
}

TweenSequence TweenSequence::AppendInterval(float seconds) const {
    const auto running = Lock();
    // The timer shows nothing, but its length pushes back the end of the sequence and so the next
    // appended step.
    return running ? Append(Tweens::Timer(running->Target(), seconds)) : *this;
}

TweenSequence TweenSequence::AppendCallback(Listener<> listener) const {
    const auto running = Lock();
    // Having no length, the timer completes as soon as the sequence reaches it, and that runs the
    // listener. The timer is made only for a live sequence, so none is left to fire by itself.
    return running ? Append(Tweens::Timer(running->Target(), 0).OnComplete(std::move(listener))) : *this;
}

}  // namespace Engine
