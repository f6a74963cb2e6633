#pragma once

#include <functional>

#include "engine/scene/Component.h"

/// The operations that content binds to start a small tween component, forwards or backwards, or to put it
/// at either end. Here they do nothing: the value tweens and the sequence give them their meaning.
class EZAnimBase : public Engine::Component {
public:
    /// Called once, when a run ends by itself; never for a run that is stopped.
    using CompleteCallback = std::function<void()>;

    static void Describe(Engine::Type<EZAnimBase>& type);

    virtual void SetToStart() {}
    virtual void SetToEnd() {}
    virtual void Play() { Play(nullptr); }
    virtual void InversePlay() { InversePlay(nullptr); }
    virtual void Play(CompleteCallback /*onComplete*/) {}
    virtual void InversePlay(CompleteCallback /*onComplete*/) {}

protected:
    /// Whether it runs on real time, which goes on while the game is frozen.
    bool IsIgnoreTimeScale() const { return isIgnoreTimeScale; }

private:
    bool isIgnoreTimeScale = false;
};
