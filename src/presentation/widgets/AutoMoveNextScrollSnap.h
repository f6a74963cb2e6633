#pragma once

#include "engine/ui/controls/Carousel.h"

namespace QTV::IAP {

/// Turns a carousel to its next screen at a steady interval while it is enabled, except while the player is
/// dragging it.
class AutoMoveNextScrollSnap : public Engine::Component {
public:
    static void Describe(Engine::Type<AutoMoveNextScrollSnap>& type);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Routine AutoMoveNext();

    float timeToMoveNext = 5;  ///< Seconds of game time.
    Engine::Ref<Engine::Carousel> horizontalScrollSnap;
    Engine::RoutineHandle autoMoveNextCoroutine;
};

}  // namespace QTV::IAP
