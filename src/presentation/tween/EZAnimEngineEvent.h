#pragma once

#include "engine/object/EventList.h"
#include "presentation/tween/EZAnim.h"

namespace VantorGames {

/// A value tween that hands each value to an event, which content binds to whatever should take it. The
/// values follow the weight without a clamp, so a curve that overshoots overshoots `to`.
template <class T>
class EZAnimEngineEvent : public EZAnim<T> {
public:
    static void Describe(Engine::Type<EZAnimEngineEvent>& type);

    Engine::EventList<T>& EngineAnimationCallBack() { return engineAnimationCallBack; }

protected:
    void SetAnimationCallBack() override;

private:
    Engine::EventList<T> engineAnimationCallBack;
};

extern template class EZAnimEngineEvent<float>;
extern template class EZAnimEngineEvent<Engine::Vector2>;
extern template class EZAnimEngineEvent<Engine::Vector3>;

/// Tweens a number.
class EZAnimFloat : public EZAnimEngineEvent<float> {};

/// Tweens a 2D vector, each component alike.
class EZAnimVector2 : public EZAnimEngineEvent<Engine::Vector2> {};

/// Tweens a 3D vector, each component alike.
class EZAnimVector3 : public EZAnimEngineEvent<Engine::Vector3> {};

}  // namespace VantorGames
