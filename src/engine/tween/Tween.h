#pragma once

#include <memory>

#include "engine/object/Listener.h"
#include "engine/routines/Wait.h"
#include "engine/tween/Ease.h"

namespace Engine {

class AnimationCurve;
class RunningTween;

enum class LoopType { Restart, Yoyo };

/// Whether a tween that is killed first jumps to its end and runs its completion callback.
enum class Completion { Skip, Complete };

/// Marks tweens that are to be killed together. Tweens::NewId makes one; the default marks nothing.
enum class TweenId { None };

/// A handle to a tween, which Tweens makes and which plays by itself from the next tween update. Holding it
/// keeps nothing alive, and once the tween is over (or if there never was one) every call does nothing.
///
///     Tweens::LocalMoveY(transform, 0, 0.35f).SetEase(curve).OnComplete({this, &Box::Land});
///
/// A tween ends silently when its target is destroyed, but plays on while that is inactive. Its callbacks
/// may make, kill and destroy anything.
class Tween {
public:
    static constexpr int endless = -1;

    Tween() = default;
    explicit Tween(std::weak_ptr<RunningTween> tween) : tween(std::move(tween)) {}

    /// A sequence has no ease of its own.
    Tween SetEase(Ease ease) const;
    /// The curve is stretched over the duration. The tween ends on its end value, wherever the curve does.
    Tween SetEase(const AnimationCurve& curve) const;
    /// By the curve when `ease` is Custom.
    Tween SetEase(Ease ease, const AnimationCurve& curve) const;
    Tween SetDelay(float seconds) const;
    /// How many times it plays in all, or `endless`.
    Tween SetLoops(int count, LoopType type = LoopType::Restart) const;
    /// Plays on while the time scale is zero. The steps of a sequence follow the sequence.
    Tween SetUnscaledTime(bool isUnscaled = true) const;
    Tween SetId(TweenId id) const;

    /// After the delay, and just before it takes its start value.
    Tween OnStart(Listener<> listener) const;
    Tween OnUpdate(Listener<> listener) const;
    Tween OnComplete(Listener<> listener) const;

    /// An endless tween has no end to jump to, and is only stopped.
    void Kill(Completion completion = Completion::Skip) const;

    /// From its making, through its delay, until it completes or is killed.
    bool IsPlaying() const;
    /// `co_await tween.Finished();` goes on once it is no longer playing.
    [[nodiscard]] Wait Finished() const;

protected:
    friend class TweenSequence;

    /// Null once it is over.
    std::shared_ptr<RunningTween> Lock() const;

private:
    template <class Change>
    Tween With(Change change) const;

    std::weak_ptr<RunningTween> tween;
};

/// A tween made of other tweens on a timeline. Each step keeps its own ease, delay, loops and callbacks, and
/// takes its start value when its turn comes. A step that is killed or loses its target leaves a gap.
///
/// Give a step its delay and loops before adding it, and add it in the frame in which it was made.
class TweenSequence : public Tween {
public:
    using Tween::Tween;

    /// After everything that is there. Throws for an endless step, or one that already plays elsewhere.
    TweenSequence Append(const Tween& step) const;
    /// Together with what was last appended.
    TweenSequence Join(const Tween& step) const;
    TweenSequence Insert(float seconds, const Tween& step) const;

    TweenSequence AppendInterval(float seconds) const;
    TweenSequence AppendCallback(Listener<> listener) const;
};

}  // namespace Engine
