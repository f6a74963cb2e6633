/*
 * Checks the playtest bot on a board of four boxes: which drops are legal, how the careful bot
 * ranks them, and how the random bot shuffles them. The tests build a LevelView by hand, change
 * one thing at a time and compare the resulting moves. Ranking works on the legal moves, so the
 * first test's rules underlie the other two.
 */
#include "playtest/Bot.h"

#include <gmock/gmock.h>

#include "host/system/CommandLine.h"

using namespace Engine;
using namespace Playtest;
using Carrowind::ColorType;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

constexpr ColorType R = ColorType::Red;
constexpr ColorType B = ColorType::Blue;

/// A board of two columns of two: red and blue at the front, red and blue behind them.
LevelView SmallBoard() {
    LevelView view;
    view.phase = "playing";
    for (int x = 0; x < 2; ++x) {
        for (int y = 0; y < 2; ++y) {
            // The boxes are stored column by column: 0 is (0, 0), 1 is (0, 1), 2 is (1, 0) and 3
            // is (1, 1). The tests change boxes by these numbers.
            view.board.push_back({.index = {x, y}, .box = x == 0 ? R : B});
        }
    }
    view.dock.slots = 6;
    return view;
}

ShapeView Shape(std::vector<ShapeView::Drone> drones) {
    return {.drones = std::move(drones)};
}

// Keeps the order of the moves but drops which shape each belongs to.
std::vector<Vector2Int> Slots(const std::vector<Move>& moves) {
    std::vector<Vector2Int> slots;
    slots.reserve(moves.size());
    for (const Move& move : moves) {
        slots.push_back(move.slot);
    }
    return slots;
}

TEST(Bot, DropsOnlyWhereEveryDroneLandsOnABoxThatItMayTake) {
    // A move's slot is where the shape's first drone lands; the others keep their offsets from it.
    // With the anchor at (1, 0) and its partner at (0, 0), only slots with x = 1 keep both on the
    // board. A drone without a colour takes any box.
    const struct {
        const char* what;
        std::vector<ShapeView::Drone> drones;
        void (*change)(LevelView&);
        std::vector<Vector2Int> slots;
    } cases[] = {
        {"one drone, anywhere", {{{0, 0}}}, nullptr, {{0, 0}, {0, 1}, {1, 0}, {1, 1}}},
        {"a pair along the column", {{{0, 0}}, {{0, 1}}}, nullptr, {{0, 0}, {1, 0}}},
        {"the anchor to the right of its partner", {{{1, 0}}, {{0, 0}}}, nullptr, {{1, 0}, {1, 1}}},
        {"a red drone", {{{0, 0}, R}}, nullptr, {{0, 0}, {0, 1}}},
        {"a pair with a blue drone", {{{0, 0}}, {{1, 0}, B}}, nullptr, {{0, 0}, {0, 1}}},
        {"a chained box",
         {{{0, 0}}},
         [](LevelView& view) { view.board[1].chains = 1; },
         {{0, 0}, {1, 0}, {1, 1}}},
        {"a box on its way in",
         {{{0, 0}}},
         [](LevelView& view) { view.board[2].isSettled = false; },
         {{0, 0}, {0, 1}, {1, 1}}},
        {"an empty slot",
         {{{0, 0}}},
         [](LevelView& view) { view.board[3].box.reset(); },
         {{0, 0}, {0, 1}, {1, 0}}},
        {"a square over a board with a hole",
         {{{0, 0}}, {{1, 0}}, {{0, 1}}, {{1, 1}}},
         [](LevelView& view) { view.board[0].box.reset(); },
         {}},
    };
    for (const auto& [what, drones, change, slots] : cases) {
        LevelView view = SmallBoard();
        view.tray = {Shape(drones)};
        // A null change leaves the board as built.
        if (change) {
            change(view);
        }
        EXPECT_EQ(Slots(LegalMoves(view)), slots) << what;
    }
}

TEST(Bot, TheCarefulBotFeedsTheTrucksAndKeepsTheDockFromFillingUp) {
    LevelView view = SmallBoard();
    view.tray = {Shape({{{0, 0}}, {{0, 1}}})};
    view.trucks = {{.color = B, .needed = 3}};
    RandomSource random(1);

    // Two blue boxes go straight onto the truck; two red ones would wait in the dock.
    std::vector<Move> ranked = RankMoves(view, BotKind::Careful, random);
    ASSERT_EQ(ranked.size(), 2u);
    EXPECT_EQ(ranked[0].slot, Vector2Int(1, 0));
    EXPECT_EQ(ranked[0].toTrucks, 2);
    EXPECT_EQ(ranked[1].toDock, 2);

    // Boxes that must wait had better be of a colour that a queued truck will take.
    view.trucks = {{.color = ColorType::Green, .needed = 3}};
    view.queued = {{.color = R, .needed = 3}};
    ranked = RankMoves(view, BotKind::Careful, random);
    EXPECT_EQ(ranked[0].slot, Vector2Int(0, 0));
    // Nothing can go to the green truck, so the pair of reds wins through the truck in the queue.
    EXPECT_EQ(ranked[0].toAwaited, 2);
    view.queued.clear();

    // A truck keeps its fragile places for fragile boxes.
    view.trucks = {{.color = B, .needed = 3, .fragileNeeded = 2}};
    view.board[3].isFragile = true;
    ranked = RankMoves(view, BotKind::Careful, random);
    // Of three places two are fragile, which leaves one plain place. One plain and one fragile box
    // both fit, but of two plain boxes only one does.
    EXPECT_EQ(ranked[0].toTrucks, 2);
    view.board[3].isFragile = false;
    EXPECT_EQ(RankMoves(view, BotKind::Careful, random)[0].toTrucks, 1);

    // With one place left in the dock, a drop that leaves two boxes waiting comes last, even behind one that
    // leaves one.
    view.trucks = {{.color = B, .needed = 1}};
    view.dock.parked = {R, R, R, R, R};
    view.tray.push_back(Shape({{{0, 0}}}));
    ranked = RankMoves(view, BotKind::Careful, random);
    // Five of six places are taken, so two reds would make seven. The single drone on a blue box
    // fills the truck's last place and parks nothing, so it comes first.
    EXPECT_LT(ranked.back().score, -100);
    EXPECT_EQ(ranked.back().toDock, 2);
    EXPECT_EQ(ranked.front().shape, 1u);
    EXPECT_EQ(ranked.front().toTrucks, 1);
}

TEST(Bot, TheRandomBotTriesEveryLegalMoveInAnOrderThatTheSeedDecides) {
    LevelView view = SmallBoard();
    view.tray = {Shape({{{0, 0}}}), Shape({{{0, 0}}, {{1, 0}}})};
    // Each call starts a new generator, so the same seed must repeat the same order.
    const auto order = [&](std::uint64_t seed) {
        RandomSource random(seed);
        return Slots(RankMoves(view, BotKind::Random, random));
    };
    // The single drone has four slots and the pair across the columns two, six moves in all.
    EXPECT_EQ(order(1).size(), LegalMoves(view).size());
    EXPECT_EQ(order(1), order(1));
    // Only slots are compared, and two of them occur twice, so different shuffles can look alike.
    // A change to the generator or the shuffle could make these two seeds agree by chance.
    EXPECT_NE(order(1), order(2));

    view.tray.clear();
    RandomSource random(1);
    EXPECT_THAT(RankMoves(view, BotKind::Careful, random), IsEmpty());
    EXPECT_THROW(BotNamed("lazy"), UsageError);
    // The extra parentheses keep the macro from splitting its argument at the comma inside the
    // braces.
    EXPECT_THAT((std::vector{BotNamed("careful"), BotNamed("random")}),
                ElementsAre(BotKind::Careful, BotKind::Random));
}

}  // namespace
