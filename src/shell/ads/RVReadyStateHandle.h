#pragma once

#include "engine/object/EventList.h"
#include "engine/scene/Component.h"

namespace VantorGames::Monetization {

/// Tells content whether a rewarded ad is ready: one of its two events when it is enabled, and the other
/// each time the answer flips. Without an ads manager there is no ad to be had.
class RVReadyStateHandle : public Engine::Component {
public:
    static void Describe(Engine::Type<RVReadyStateHandle>& type);

    Engine::EventList<> OnRVReady;
    Engine::EventList<> OnRVNotReady;

protected:
    void OnEnable() override;

private:
    Engine::Routine Watch();

    Engine::RoutineHandle watchRoutine;
};

}  // namespace VantorGames::Monetization
