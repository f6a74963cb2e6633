/*
 * Checks the static event bus, which keeps plain listeners and payload listeners in separate lists
 * for each code. A raise runs the plain list first and then the payload list, whatever the order
 * of registration. Several tests change the lists from inside a listener to pin down when each
 * list is read. The last one covers event codes, whose names are looked up on use and not on
 * loading.
 */
#include "core/events/GameEventHandler.h"

#include <gmock/gmock.h>

#include "core/RegisterTypes.h"
#include "core/events/EventCode.h"
#include "core/events/LevelEventCode.h"
#include "engine/content/Records.h"
#include "engine/content/Yaml.h"
#include "support/LogWatch.h"

using namespace Engine;
using namespace Quenloft::Events;
using testing::ElementsAre;

namespace {

// Never registered as a type: the bus accepts any enum value as a code.
enum class DoorEventCode { OnOpen, OnClose };

struct Ear : Record {
    void Hear() { heard += "plain "; }
    void HearPayload(const Payload& payload) {
        // Writes the payload's first int, or 0 when there is none, so a raise without arguments
        // reads "payload0".
        heard += fmt::format("payload{} ", payload.TryGet<int>(0).value_or(0));
    }
    void Fail() { throw std::runtime_error("deaf"); }

    std::string Take() { return std::exchange(heard, ""); }

    std::string heard;
};

constexpr DoorEventCode onOpen = DoorEventCode::OnOpen;

}  // namespace

TEST(GameEventHandler, RunsPlainListenersFirstAndKeepsEnumsApart) {
    Ear ear;
    // The payload listener is added first on purpose; it is still expected to run second.
    GameEventHandler::AddActionEvent(onOpen, {&ear, &Ear::HearPayload});
    GameEventHandler::AddActionEvent(onOpen, {&ear, &Ear::Hear});

    GameEventHandler::Invoke(LevelEventCode::OnWinLevel);
    GameEventHandler::Invoke(DoorEventCode::OnClose);
    GameEventHandler::Invoke(onOpen, {7});
    EXPECT_EQ(ear.Take(), "plain payload7 ");
}

TEST(GameEventHandler, OneRemovalTakesOutEveryRegistrationButTheCodeStaysKnown) {
    Ear ear;
    GameEventHandler::AddActionEvent(onOpen, {&ear, &Ear::Hear});
    GameEventHandler::AddActionEvent(onOpen, {&ear, &Ear::Hear});
    GameEventHandler::AddActionEvent(onOpen, {&ear, &Ear::HearPayload});
    GameEventHandler::Invoke(onOpen);
    EXPECT_EQ(ear.Take(), "plain plain payload0 ");

    // Hear was added twice, and one removal drops both entries while the payload listener stays.
    GameEventHandler::RemoveActionEvent(onOpen, {&ear, &Ear::Hear});
    GameEventHandler::Invoke(onOpen);
    EXPECT_EQ(ear.Take(), "payload0 ");

    // Without a listener, the removal empties the code's lists but keeps the code itself known;
    // clearing the whole bus forgets it.
    GameEventHandler::RemoveActionEvent(onOpen);
    GameEventHandler::Invoke(onOpen);
    EXPECT_EQ(ear.Take(), "");
    EXPECT_TRUE(GameEventHandler::IsEventExists(onOpen));

    GameEventHandler::ClearAllActionEvents();
    EXPECT_FALSE(GameEventHandler::IsEventExists(onOpen));
}

TEST(GameEventHandler, APayloadListenerAddedByAPlainOneRunsInTheSameRaise) {
    Ear ear;
    // The plain list is fixed when its turn starts, so the Hear added here misses this raise. The
    // payload list is read after the plain listeners have run, so HearPayload is already in it.
    GameEventHandler::AddActionEvent(onOpen,
                                     {&ear, [&ear] {
                                          GameEventHandler::AddActionEvent(onOpen, {&ear, &Ear::Hear});
                                          GameEventHandler::AddActionEvent(onOpen, {&ear, &Ear::HearPayload});
                                      }});
    GameEventHandler::Invoke(onOpen, {1});
    EXPECT_EQ(ear.Take(), "payload1 ");
}

TEST(GameEventHandler, ARaiseFinishesItsListWhenAListenerClearsTheBus) {
    Ear ear;
    // Hear still runs because the plain list is already under way. The payload list is looked up
    // later and is gone by then, and the second raise finds nothing at all.
    GameEventHandler::AddActionEvent(onOpen, &GameEventHandler::ClearAllActionEvents);
    GameEventHandler::AddActionEvent(onOpen, {&ear, &Ear::Hear});
    GameEventHandler::AddActionEvent(onOpen, {&ear, &Ear::HearPayload});

    GameEventHandler::Invoke(onOpen);
    GameEventHandler::Invoke(onOpen);
    EXPECT_EQ(ear.Take(), "plain ");
}

TEST(GameEventHandler, AnExceptionEndsTheRaiseAndIsLoggedAfterTheCode) {
    Ear ear;
    GameEventHandler::AddActionEvent(onOpen, {&ear, &Ear::HearPayload});
    // The first Hear runs, then Fail throws. That skips the second Hear and the whole payload
    // list, although the payload listener was registered first. Invoke logs the exception and does
    // not pass it on to its caller.
    for (const auto handler : {&Ear::Hear, &Ear::Fail, &Ear::Hear}) {
        GameEventHandler::AddActionEvent(onOpen, {&ear, handler});
    }

    GameEventHandler::Invoke(onOpen);
    EXPECT_EQ(ear.Take(), "plain ");
    EXPECT_THAT(LogWatch::TakeErrors(), ElementsAre("OnOpen", "deaf"));
}

TEST(GameEventHandler, NoCodeFailsARegistrationButOnlyLogsARaiseOrARemoval) {
    Ear ear;
    EXPECT_THROW(GameEventHandler::AddActionEvent(EventCode(), {&ear, &Ear::Hear}), std::invalid_argument);
    EXPECT_THROW(GameEventHandler::IsEventExists(EventCode()), std::invalid_argument);

    // Raising without a code logs two errors, removing without one logs one, and neither throws.
    GameEventHandler::Invoke(EventCode());
    EXPECT_EQ(LogWatch::TakeErrors().size(), 2);
    GameEventHandler::RemoveActionEvent(EventCode(), {&ear, &Ear::Hear});
    EXPECT_EQ(LogWatch::TakeErrors().size(), 1);
}

TEST(EventCode, ResolvesItsNamesWhenUsed) {
    // Names written as text are looked up among the registered types, so these have to be there
    // first.
    Core::RegisterTypes(Types());
    const auto authored = [](const std::string& yaml) {
        EventCode code;
        // Reads the code the way content does, and succeeds even for a wrong name.
        ReadRecord(ParseYaml(yaml, "code"), code);
        return code;
    };

    EXPECT_EQ(authored("LevelEventCode.OnLoseLevel").GetEventCode(), LevelEventCode::OnLoseLevel);
    EXPECT_EQ(EventCode(LevelEventCode::OnLoseLevel).GetEventCode(), LevelEventCode::OnLoseLevel);
    EXPECT_FALSE(EventCode("", "LevelEventCode").GetEventCode());

    // One has the wrong case in the member, the other an unknown enum. Both load, and the mistake
    // shows when the code is asked for.
    for (const char* wrong : {"LevelEventCode.onLoseLevel", "LevelCode.OnLoseLevel"}) {
        const EventCode code = authored(wrong);
        EXPECT_THROW(code.GetEventCode(), std::invalid_argument) << wrong;
    }
}
