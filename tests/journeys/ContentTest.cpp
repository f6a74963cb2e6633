#include "engine/content/Content.h"

#include <gmock/gmock.h>

#include "playtest/Driver.h"

TEST(RealContent, HasNoMistake) {
    const Playtest::Driver driver;
    EXPECT_THAT(Engine::Content::CheckAll(), testing::IsEmpty());
}
