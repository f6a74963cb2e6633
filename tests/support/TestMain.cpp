#include <gmock/gmock.h>

#include "engine/base/Log.h"
#include "engine/base/Static.h"
#include "support/LogWatch.h"

namespace {

/// Gives each test clean statics, and fails it on the errors that it logged without expecting them.
class TestHygiene : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override { LogWatch::Begin(); }

    void OnTestEnd(const testing::TestInfo&) override {
        Engine::ResetStatics();
        for (const std::string& message : LogWatch::TakeErrors()) {
            ADD_FAILURE() << "Unexpected error in the log: " << message;
        }
    }
};

}  // namespace

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    Engine::Log::SetConsoleEnabled(false);
    testing::UnitTest::GetInstance()->listeners().Append(new TestHygiene);
    return RUN_ALL_TESTS();
}
