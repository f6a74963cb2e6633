/*
 * Spawns the components and assets that connect authored content to the event bus and checks what
 * they pass on, and in which order. Nearly everything is recorded as words in one diary asset,
 * written both by calls bound in content and by listeners added in code. A check takes the words
 * out, so each expected string covers what happened since the last one.
 */
#include <gtest/gtest.h>

#include "core/RegisterTypes.h"
#include "core/events/ApplicationLifecycleEventCode.h"
#include "core/events/EngineLifecycleEvent.h"
#include "core/events/EventChannelSO.h"
#include "core/events/GameEventHandler.h"
#include "core/events/GameEventListeners.h"
#include "core/events/GameEventNotifier.h"
#include "core/events/LevelEventCode.h"
#include "core/events/OnTouchInteractionCallback.h"
#include "engine/content/Instantiate.h"
#include "engine/routines/Time.h"
#include "support/LogWatch.h"
#include "support/TestGame.h"

using namespace Engine;
using namespace Quenloft::Events;

namespace {

/// An asset that content's calls write into.
struct Diary : Asset {
    // Registers Note under the name that the snippets give as "call"; without it their bound calls
    // could not find the method.
    static void Describe(Type<Diary>& type) { type.Operation("Note", &Diary::Note); }

    void Note(const std::string& word) { text += word + " "; }
    std::string Take() { return std::exchange(text, {}); }

    std::string text;
};

class EventAdaptersTest : public testing::Test {
protected:
    // Makes a listener for any signature: the arguments are ignored and the word is noted.
    template <class... Args>
    Listener<Args...> Noting(std::string word) {
        return {diary, [this, word](Args...) { diary->Note(word); }};
    }

    static void Win() { GameEventHandler::Invoke(LevelEventCode::OnWinLevel); }

    TestGame game{[](TypeRegistry& types) {
        Core::RegisterTypes(types);
        types.Add<Diary>();
    }};
    // Declared after game because its initializer uses it. The name "diary" is what the snippets
    // give as their target.
    Ref<Diary> diary = game.Author<Diary>("diary", "Diary: {}");
};

}  // namespace

TEST_F(EventAdaptersTest, ListenersRunInOrderUpToTheFirstBadCodeUntilDestroyed) {
    // The third entry has no code. It is logged and ends the registration there, so "lost" is
    // never heard even though its own entry is valid.
    const auto listeners = game.Spawn<GameEventListeners>(R"(
        components:
          - GameEventListeners:
              eventsList:
                - {eventCode: LevelEventCode.OnWinLevel, engineEvent: {target: diary, call: Note, with: one}}
                - {eventCode: LevelEventCode.OnWinLevel, engineEvent: {target: diary, call: Note, with: two}}
                - {}
                - {eventCode: LevelEventCode.OnWinLevel, engineEvent: {target: diary, call: Note, with: lost}})");
    EXPECT_TRUE(LogWatch::TakeError("No event code"));
    EXPECT_TRUE(listeners->ContainsEvent("OnWinLevel"));
    EXPECT_FALSE(listeners->ContainsEvent(""));

    Win();
    EXPECT_EQ(diary->Take(), "one two ");

    DestroyNow(listeners);
    // Unregistering walks the same list and stops at the same entry, so the error is logged again.
    // The two listeners before it are gone by then.
    EXPECT_TRUE(LogWatch::TakeError("No event code"));
    Win();
    EXPECT_EQ(diary->Take(), "");
}

TEST_F(EventAdaptersTest, ContentWithTwoListenersOnOneObjectIsRefused) {
    EXPECT_THROW(game.Spawn("components: [GameEventListeners, GameEventListeners]"), DataError);
}

TEST_F(EventAdaptersTest, ANotifierTellsItsOwnListenersAndThenTheBusAfterGameTime) {
    // A notifier with neither a code nor listeners has to cope with being raised.
    game.Spawn<GameEventNotifier>("components: [GameEventNotifier]")->RaiseEvent();

    const auto notifier = game.Spawn<GameEventNotifier>(R"(
        components: [{GameEventNotifier: {eventCode: LevelEventCode.OnWinLevel, parameterObjects: [A, diary]}}]
        children: [{name: A}])");
    Payload heard;
    notifier->onEventRaised.Add(Noting<Ref<GameEventNotifier>>("own"));
    GameEventHandler::AddActionEvent(LevelEventCode::OnWinLevel, Noting("bus"));
    GameEventHandler::AddActionEvent(LevelEventCode::OnWinLevel,
                                     {diary, [&](const Payload& payload) { heard = payload; }});

    // The 2 is a delay in game time. At scale 0 a wait of 3 does not use any of it up, so the full
    // 2 are still needed once the scale is back at 1.
    notifier->RaiseEvent(2);
    Time::SetScale(0);
    game.Wait(3);
    EXPECT_EQ(diary->Take(), "");
    Time::SetScale(1);
    game.Wait(2);
    EXPECT_EQ(diary->Take(), "own bus ");

    // The bus payload starts with an empty item. The authored parameter objects follow as one
    // nested payload, in their listed order.
    EXPECT_TRUE(heard[0].IsNone());
    const auto parameters = heard[1].Get<Payload>();
    EXPECT_EQ(parameters.TryGet<SceneObject>(0)->Name(), "A");
    EXPECT_EQ(parameters.TryGet<Diary>(1), diary);
}

TEST_F(EventAdaptersTest, AHiddenObjectShowsOnItsCodeAtOnceOrAfterItsDelay) {
    const auto root = game.Spawn(R"(
        children:
          - {name: Now, components: [{ActivateOnlyRaiseEvent: {eventCode: LevelEventCode.OnWinLevel}}]}
          - name: Later
            components:
              - ActivateOnlyRaiseEvent:
                  eventCode: LevelEventCode.OnWinLevel
                  activateBehaviour: Delay
                  onActiveEvent: {target: diary, call: Note, with: shown})");
    // Both children are authored active; it is their component that hides them.
    game.Step();
    EXPECT_FALSE(root->Find("Now")->IsActive());

    Win();
    EXPECT_TRUE(root->Find("Now")->IsActive());
    // No delay is authored, and the object appears after one second: still hidden at 0.9, shown
    // after another 0.1.
    game.Wait(0.9f);
    EXPECT_FALSE(root->Find("Later")->IsActive());
    game.Wait(0.1f);
    EXPECT_TRUE(root->Find("Later")->IsActive());
    EXPECT_EQ(diary->Take(), "shown ");

    Win();
    // The 59 steps end before the delay would, so Later is destroyed first and its bound call is
    // never made. The runner object under the root outlives it.
    game.Step(59);
    DestroyNow(root->Find("Later"));
    game.Wait(1);
    EXPECT_EQ(diary->Take(), "");
    EXPECT_TRUE(root->Find("CoroutineRunnerTemp"));
}

TEST_F(EventAdaptersTest, BoundLifeCycleCallsRunBetweenEarlyAndLateListeners) {
    // Starts inactive, so that a listener can be added before the component wakes.
    const auto life = game.Spawn<EngineLifecycleEvent>(R"(
        active: false
        components:
          - EngineLifecycleEvent:
              onAwakeEvent: {target: diary, call: Note, with: wake}
              onEnableEvent: {target: diary, call: Note, with: enable}
              onStartEvent: {target: diary, call: Note, with: start}
              onDisableEvent: {target: diary, call: Note, with: disable}
              onDestroyEvent: {target: diary, call: Note, with: destroy})");
    life->onStart.Add(Noting<Ref<SceneObject>>("early"));
    life->GetObject()->SetActive(true);
    // Bound calls join the listeners when the object is activated. This one is added afterwards
    // and so runs after "start", while "early" runs before it.
    life->onStart.Add(Noting<Ref<SceneObject>>("late"));
    // The destruction waits for the step, in which the start calls still run before disable and
    // destroy.
    Destroy(life->GetObject());
    game.Step();
    EXPECT_EQ(diary->Take(), "wake enable early start late disable destroy ");
}

TEST_F(EventAdaptersTest, PointerEventsGoToBoundCallsAndThenToCode) {
    const auto touch = game.Spawn<OnTouchInteractionCallback>(R"(
        components:
          - OnTouchInteractionCallback:
              onPointerDownEvent: {target: diary, call: Note, with: down}
              onEndDragEvent: {target: diary, call: Note, with: end})");
    touch->onPointerDown.Add(Noting<const PointerEventData&>("code"));
    touch->OnPointerDown({});
    // Nothing is bound to dragging and no listener was added, so this leaves no word.
    touch->OnDrag({});
    touch->OnEndDrag({});
    EXPECT_EQ(diary->Take(), "down code end ");
}

TEST_F(EventAdaptersTest, ChannelsPassOnTheirCodeForAsLongAsTheyExist) {
    // Works on a copy held by this one handle. Resetting it ends the channel, which is why two
    // wins give a single "won".
    auto plain = Instantiate(
        game.Author<VoidEventChannelSO>("a", "VoidEventChannelSO: {eventCode: LevelEventCode.OnWinLevel}"));
    const auto focus = game.Author<ParamsEventChannelSO>(
        "b", "ParamsEventChannelSO: {eventCode: ApplicationLifecycleEventCode.OnApplicationFocus}");
    // A channel without a code must still load.
    game.Author<VoidEventChannelSO>("unset", "VoidEventChannelSO: {}");
    plain->onEventRaised.Add(Noting("won"));
    focus->onEventRaised.Add(
        {diary, [&](const Payload& payload) { diary->Note(payload[0].Get<bool>() ? "in" : "out"); }});

    Win();
    plain.reset();
    Win();
    game.Spawn("components: [ApplicationLifecycleEventNotifier]");
    game.App().SetFocused(false);
    game.App().SetFocused(true);
    EXPECT_EQ(diary->Take(), "won out in ");
}
