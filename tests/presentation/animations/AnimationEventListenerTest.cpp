/*
 * Plays an animator state whose timed events carry strings, and checks which entries of a listener
 * on the same object run, and in what order. Each event goes through AnimationEventTrigger to
 * AnimationEventListener, whose matching entries call Write on a Scribe, so the order of the calls
 * can be read from one string.
 */
#include "presentation/animations/AnimationEventListener.h"

#include <gtest/gtest.h>

#include "engine/animation/AnimatorController.h"
#include "presentation/PresentationGame.h"

using namespace Engine;

namespace {

/// Writes the words that it is given.
class Scribe : public Component {
public:
    // Gives Write the name by which the `call: Write` entries in the content below reach it.
    static void Describe(Type<Scribe>& type) { type.Operation("Write", &Scribe::Write); }
    void Write(std::string word) { written += word + " "; }

    std::string written;
};

}  // namespace

TEST(AnimationEventListener, RunsEveryEntryOfTheEventsTextInOrder) {
    PresentationGame game{[](TypeRegistry& types) { types.Add<Scribe>(); }};
    game.Author<AnimatorController>("lid", R"(
        AnimatorController:
          states:
            - name: Opening
              length: 1
              events:
                - {time: 0.1, call: TriggerAnimationEvent, with: opened}
                - {time: 0.2, call: TriggerAnimationEvent, with: Opened}
                - {time: 0.3, call: TriggerAnimationEvent, with: shut}
    )");
    // At 0.1 s "opened" runs both of its entries in list order, which writes "creak dust ". At 0.2
    // s "Opened" matches nothing, as case counts, and at 0.3 s "shut" adds "thud ".
    const auto scribe = game.Spawn<Scribe>(R"(
        components:
          - Scribe
          - Animator: {controller: lid}
          - AnimationEventTrigger
          - AnimationEventListener:
              eventList:
                - {eventString: opened, action: [{target: ., call: Write, with: creak}]}
                - {eventString: shut, action: [{target: ., call: Write, with: thud}]}
                - {eventString: opened, action: [{target: ., call: Write, with: dust}]}
    )");
    game.Wait(0.5f);
    EXPECT_EQ(scribe->written, "creak dust thud ");

    const auto trigger = scribe->GetComponent<AnimationEventTrigger>();
    EXPECT_EQ(trigger->GetInvocationList().size(), 1U) << "the listener beside it";
    // Destroyed on the spot, so the trigger's list can be checked without stepping a frame.
    DestroyNow(scribe->GetComponent<AnimationEventListener>());
    EXPECT_TRUE(trigger->GetInvocationList().empty());
}
