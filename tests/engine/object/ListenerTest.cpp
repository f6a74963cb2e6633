/*
 * Checks how Listener, EventList and CallbackList treat equality, removal, changes during a raise
 * and receivers that have gone. The receivers append a letter to a shared string for each call, so
 * one comparison shows both which functions ran and in what order. The two lists differ in what
 * Remove takes out, and both must cope with a list or receiver that changes under them.
 */
#include "engine/object/Listener.h"

#include <gtest/gtest.h>

#include "engine/object/CallbackList.h"
#include "engine/object/EventList.h"

using namespace Engine;

namespace {

// Ding is overloaded on purpose: &Bell::Ding alone is ambiguous, and the signature of the Listener
// or list picks the overload.
struct Bell : Record {
    explicit Bell(std::string& rung) : rung(rung) {}

    virtual void Ding() { rung += 'd'; }
    void Ding(int times) { rung.append(times, 'D'); }
    void Clang() const { rung += 'c'; }

    std::string& rung;
};

struct Gong : Bell {
    using Bell::Bell;
    void Ding() override { rung += 'g'; }
};

class ListenerTest : public testing::Test {
protected:
    std::string rung;
    Bell bell{rung};
};

}  // namespace

TEST_F(ListenerTest, IsEqualByReceiverAndMemberFunction) {
    Gong gong(rung);
    // Names the base function through a base pointer, yet must equal the listener made from Gong,
    // and calling it must run the override and add 'g'.
    const Listener<> viaBase{static_cast<Bell*>(&gong), &Bell::Ding};

    EXPECT_EQ(viaBase, (Listener<>{Ref(&gong), &Gong::Ding}));
    EXPECT_NE(viaBase, (Listener<>{&bell, &Bell::Ding}));
    EXPECT_NE(viaBase, (Listener<>{&gong, &Bell::Clang}));

    viaBase();
    Listener<int>(&bell, &Bell::Ding)(2);
    EXPECT_EQ(rung, "gDD");
}

TEST_F(ListenerTest, AnEventListRemovesEveryMatchAndACallbackListTheLast) {
    // Takes the list by value and as auto, so the same steps run on either kind. The exchange
    // empties the string for the next run.
    const auto ringWithoutDing = [this](auto list) {
        list.Add({&bell, &Bell::Ding});
        list.Add({&bell, &Bell::Clang});
        list.Add({&bell, &Bell::Ding});
        list.Remove({&bell, &Bell::Ding});
        list.Invoke();
        return std::exchange(rung, "");
    };
    EXPECT_EQ(ringWithoutDing(EventList<>()), "c");
    EXPECT_EQ(ringWithoutDing(CallbackList<>()), "dc");
}

TEST_F(ListenerTest, ARaiseCallsThoseThatWereThereWhenItBegan) {
    auto list = std::make_unique<EventList<>>();
    // Changes the list in the middle of its own raise: the removed Ding is still called and the
    // added Clang waits for the next raise, which gives "d".
    list->Add({&bell, [&] {
                   list->Remove({&bell, &Bell::Ding});
                   list->Add({&bell, &Bell::Clang});
               }});
    list->Add({&bell, &Bell::Ding});
    list->Invoke();
    EXPECT_EQ(std::exchange(rung, ""), "d");

    // The list now destroys itself halfway through. Clang from the first raise runs before that
    // and Ding after it, which gives "cd".
    list->Add({&bell, [&] { list.reset(); }});
    list->Add({&bell, &Bell::Ding});
    list->Invoke();
    EXPECT_EQ(rung, "cd");
}

TEST_F(ListenerTest, ADestroyedReceiverIsSkippedAndDoesNotPileUp) {
    CallbackList<> list;
    // Each gong dies at the end of its turn, leaving a dead listener behind. A count of 1 rather
    // than 100 shows that the earlier ones were dropped along the way.
    for (int i = 0; i < 100; ++i) {
        const auto passing = std::make_shared<Gong>(rung);
        list.Add({passing, &Gong::Ding});
    }
    list.Invoke();
    EXPECT_EQ(rung, "");
    EXPECT_EQ(list.Count(), 1);
}

TEST_F(ListenerTest, ACallbackListListsWhatARaiseWouldCallInOrder) {
    CallbackList<> list;
    list.Add({&bell, &Bell::Ding});
    {
        const auto gone = std::make_shared<Gong>(rung);
        list.Add({gone, &Gong::Ding});
    }
    list.Add({&bell, &Bell::Clang});

    const std::vector<Listener<>> listed = list.GetInvocationList();
    ASSERT_EQ(listed.size(), 2U) << "not the listener of the destroyed gong";
    EXPECT_EQ(listed[0], (Listener<>{&bell, &Bell::Ding}));
    EXPECT_EQ(listed[1], (Listener<>{&bell, &Bell::Clang}));

    list.Clear();
    for (const Listener<>& listener : listed) {
        listener();
    }
    EXPECT_EQ(rung, "dc") << "the copies outlive the list's own";
    EXPECT_TRUE(list.GetInvocationList().empty());
}
