#pragma once

#include <string>
#include <vector>

#include "engine/object/EventList.h"
#include "presentation/animations/AnimationEventTrigger.h"

/// Runs calls bound in content when the animator beside it raises an event of a given text: every entry whose
/// text matches exactly, in list order. It hears the AnimationEventTrigger on its own object.
class AnimationEventListener : public Engine::Component {
public:
    struct EventTuple {
        static void Describe(Engine::Type<EventTuple>& type);

        std::string eventString;
        Engine::EventList<> action;
    };

    static void Describe(Engine::Type<AnimationEventListener>& type);

protected:
    void OnWake() override;
    void OnDestroy() override;

private:
    void HandleAnimationEventTriggered(const AnimationEventTrigger::TriggeredEventData& data);

    std::vector<EventTuple> eventList;
    Engine::Ref<AnimationEventTrigger> trigger;
};
