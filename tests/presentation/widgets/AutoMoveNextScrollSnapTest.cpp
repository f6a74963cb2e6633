/*
 * Checks a component that turns a carousel to its next screen at a fixed interval. Each test lets
 * simulated time pass around the moment a turn is due, and compares the screens that
 * onScreenChanged has reported, gathered in turns, with those expected.
 */
#include "presentation/widgets/AutoMoveNextScrollSnap.h"

#include <gmock/gmock.h>

#include "presentation/CanvasGame.h"

using namespace Engine;
using QTV::IAP::AutoMoveNextScrollSnap;
using testing::ElementsAre;

namespace {

/// A carousel of three screens that turns every second.
class AutoMoveNextScrollSnapTest : public testing::Test {
protected:
    void SetUp() override {
        carousel = game.Show<Carousel>(R"(
            rect: {size: [800, 200]}
            components:
              - Image
              - Carousel: {content: Row}
              - AutoMoveNextScrollSnap: {timeToMoveNext: 1, horizontalScrollSnap: .}
            children:
              - {name: Row, children: [name: A, name: B, name: C]})");
        carousel->onScreenChanged.Add({carousel, [this](int screen) { turns.push_back(screen); }});
    }

    Ref<AutoMoveNextScrollSnap> Turner() const { return carousel->GetComponent<AutoMoveNextScrollSnap>(); }

    CanvasGame game;
    Ref<Carousel> carousel;
    std::vector<int> turns;
};

}  // namespace

TEST_F(AutoMoveNextScrollSnapTest, TurnsToTheNextScreenEveryIntervalAndGoesRound) {
    game.Wait(0.95f);
    EXPECT_TRUE(turns.empty());
    game.Wait(0.1f);
    EXPECT_THAT(turns, ElementsAre(1));
    game.Wait(2);
    EXPECT_THAT(turns, ElementsAre(1, 2, 0));
}

TEST_F(AutoMoveNextScrollSnapTest, LetsATurnPassWhileThePlayerDragsAndTriesAgainAnIntervalLater) {
    game.Wait(0.5f);
    game.Press(game.At(0, 0));
    game.MoveTo(game.At(-60, 0), 6);
    // The drag lasts from 0.5 to about 1.2 seconds, so the turn due at one second falls within it.
    game.Wait(0.6f);
    ASSERT_TRUE(carousel->IsDragging());
    game.Release();
    game.Wait(0.7f);
    EXPECT_TRUE(turns.empty()) << "the drag settled back, and the turn at one second was let pass";
    // The next turn comes at about two seconds, counted from the one let pass and not from the
    // release.
    game.Wait(0.1f);
    EXPECT_THAT(turns, ElementsAre(1));
}

TEST_F(AutoMoveNextScrollSnapTest, ReenablingRestartsTheOneRoutineFromAFullWait) {
    game.Wait(0.6f);
    Turner()->SetEnabled(false);
    game.Wait(1);
    EXPECT_TRUE(turns.empty());

    Turner()->SetEnabled(true);
    game.Wait(0.6f);
    // Had the old wait gone on, its turn would come 0.4 seconds from here, well within the 0.95
    // below.
    Turner()->SetEnabled(false);
    Turner()->SetEnabled(true);
    game.Wait(0.95f);
    EXPECT_TRUE(turns.empty());
    game.Wait(0.1f);
    EXPECT_THAT(turns, ElementsAre(1));

    carousel->GetObject()->SetActive(false);
    carousel->GetObject()->SetActive(true);
    // A second routine left running would add turns of its own.
    game.Wait(2.05f);
    EXPECT_THAT(turns, ElementsAre(1, 2, 0)) << "one turn a second";
}
