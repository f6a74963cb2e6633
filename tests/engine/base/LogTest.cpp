/*
 * Checks that messages reach a subscriber until it cancels, and that none is lost between threads.
 */
#include "engine/base/Log.h"

#include <atomic>
#include <thread>

#include <gmock/gmock.h>

using namespace Engine;

TEST(Log, TellsASubscriberTheKindAndTheCallerUntilItCancels) {
    std::vector<std::string> heard;
    LogSubscription subscription([&](const LogEntry& entry) {
        heard.emplace_back(entry.message);
        EXPECT_EQ(entry.kind, LogKind::Warning);
        EXPECT_THAT(entry.stackTrace, testing::HasSubstr("TellsASubscriberTheKind"));
        // Logged from inside the subscriber, which is not called for it; otherwise heard would
        // hold a second entry.
        Log::Warning("an echo, which must not come back");
    });

    Log::Warning("{} boxes", 3);
    subscription.Cancel();
    Log::Warning("unheard");
    EXPECT_THAT(heard, testing::ElementsAre("3 boxes"));
}

TEST(Log, LosesNoMessageFromSeveralThreads) {
    std::atomic<int> heard = 0;
    const LogSubscription subscription([&](const LogEntry&) { ++heard; });
    {
        // The threads are joined at the end of this block, so all 4 * 100 messages are sent before
        // heard is compared.
        std::vector<std::jthread> threads(4);
        for (std::jthread& thread : threads) {
            thread = std::jthread([] {
                for (int i = 0; i < 100; ++i) {
                    // Changes the set of subscribers for each message while other threads are
                    // logging.
                    const LogSubscription passing([](const LogEntry&) {});
                    Log::Info("message");
                }
            });
        }
    }
    EXPECT_EQ(heard, 400);
}
