#pragma once

#include <string>
#include <vector>

#include "engine/object/CallbackList.h"
#include "engine/scene/Component.h"

/// Passes on the events of the animator beside it: a clip's event marker calls TriggerAnimationEvent with its
/// text, and code hears it here.
class AnimationEventTrigger : public Engine::Component {
public:
    struct TriggeredEventData {
        Engine::Ref<AnimationEventTrigger> animationEventTrigger;
        std::string stringParam;
    };

    static void Describe(Engine::Type<AnimationEventTrigger>& type);

    Engine::CallbackList<const TriggeredEventData&>& OnAnimationEventTriggered() {
        return onAnimationEventTriggered;
    }

    void TriggerAnimationEvent(std::string stringParam);

    /// Who hears it now, in the order in which they subscribed.
    std::vector<Engine::Listener<const TriggeredEventData&>> GetInvocationList() const {
        return onAnimationEventTriggered.GetInvocationList();
    }

private:
    Engine::CallbackList<const TriggeredEventData&> onAnimationEventTriggered;
};
