/*
 * Plays levels on a board and checks grabs, refills, refused level data, the clearing between
 * stages and dynamite. A test spawns a level from rows drawn far row first, drives it by drops or
 * raised events, and reads back cells, props and times. BoardTest holds the shared steps, and
 * BombTest and RocketTest run them over tables of boards. WinStage starts a stage change;
 * AwaitRefill counts from its own call, so steps taken between the two would be missing from its
 * times.
 */
#include <cmath>
#include <set>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "core/events/GameEventHandler.h"
#include "engine/audio/SoundDevice.h"
#include "engine/base/Random.h"
#include "engine/render/effects/ParticleSystem.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/controls/Button.h"
#include "puzzle/PuzzleEventCodes.h"
#include "puzzle/drones/Drone.h"
#include "puzzle/goals/Dock.h"
#include "puzzle/goals/GoalController.h"
#include "puzzle/level/LevelFixture.h"
#include "puzzle/ui/PowerUpButtonUI.h"
#include "puzzle/ui/UIManager.h"
#include "support/LogWatch.h"

using namespace Engine;
using namespace Carrowind;
using Quenloft::Events::GameEventHandler;
using testing::Each;
using testing::ElementsAre;
using testing::ElementsAreArray;

namespace {

// Three shapes: first a pair side by side, then two single cells. Tests pick them by index, so
// Shapes()[0] takes a cell and its right neighbour, while Shapes()[1] and Shapes()[2] take one
// cell.
constexpr std::string_view pairAndSingles =
    "[{localIndexes: [[0, 0], [1, 0]]}, {localIndexes: [[0, 0]]}, {localIndexes: [[0, 0]]}]";

class BoardTest : public LevelFixture {
protected:
    // Gives the first current truck of that colour, or null when there is none, so a test must
    // know that the colour has a truck before it follows the result.
    Ref<Goal> Truck(ColorType color) const {
        for (const Ref<Goal> truck : board->GetGoalController()->CurrentGoal()) {
            if (truck->ColorType() == color) {
                return truck;
            }
        }
        return nullptr;
    }

    /// The props of that name that the board has made and not yet destroyed.
    std::vector<Ref<SceneObject>> Props(std::string_view name) const {
        std::vector<Ref<SceneObject>> props = board->GetObject()->Children();
        std::erase_if(props, [name](const Ref<SceneObject>& prop) { return prop->Name() != name; });
        return props;
    }

    /// The cell that stands under the point, looking straight down, or (-1, -1).
    Vector2Int CellUnder(Vector3 point) const {
        for (int x = 0; x < board->Width(); ++x) {
            for (int y = 0; y < board->Length(); ++y) {
                const Ref<BoardSlot> slot = Cell(x, y);
                // A hole has no slot to ask for a position, so it gets one far away that no point
                // can match.
                const Vector3 at = slot ? slot->GetTransform()->Position() : Vector3(1e9f);
                // Only x and z are compared, which lets a bomb high in the air match the cell
                // below it. The hundredth allows for rounding.
                if (std::abs(at.x - point.x) < 0.01f && std::abs(at.z - point.z) < 0.01f) {
                    return {x, y};
                }
            }
        }
        return {-1, -1};
    }

    // Holes are passed over, so a board is full when no slot is empty, even if it has holes. A
    // slot that holds a box still on its way in counts as filled.
    bool IsFull() const {
        for (int x = 0; x < board->Width(); ++x) {
            for (int y = 0; y < board->Length(); ++y) {
                if (Cell(x, y) && !BoxAt(x, y)) {
                    return false;
                }
            }
        }
        return true;
    }

    /// How long after the last stage change the board was full again and the player could drag again.
    struct Refill {
        // A value of -1 means not seen yet, and it stays so when the three seconds run out.
        float full = -1;
        float dragBack = -1;
    };

    /// Steps until the board is full and drag is back, at most three seconds.
    Refill AwaitRefill() {
        // The two times are caught independently, as drag may come back before or after the board
        // is full. A board that is full from the start reports one frame, because it is first
        // looked at after a step.
        Refill refill;
        for (float waited = 0; waited < 3 && (refill.full < 0 || refill.dragBack < 0);
             waited += TestGame::frameSeconds) {
            game.Step();
            if (refill.full < 0 && IsFull()) {
                // The step just taken is not yet in the loop's counter, so it is added here.
                refill.full = waited + TestGame::frameSeconds;
            }
            if (refill.dragBack < 0 && controller->EnableDrag()) {
                refill.dragBack = waited + TestGame::frameSeconds;
            }
        }
        return refill;
    }

    /// The trucks of this stage are done: the stage is won, and the next one's trucks are waited for.
    void WinStage() { GameEventHandler::Invoke(CW_LevelControllerEventCode::OnWinLevel); }

    /// Each cell as empty (.), hole (-) or holding a box (#), far row first.
    std::vector<std::string> Mask() const {
        // Rows run from the far end to the front, the same way round as the layouts are drawn, so
        // a mask can be compared with a drawing line by line.
        std::vector<std::string> rows;
        for (int y = board->Length() - 1; y >= 0; --y) {
            std::string row;
            for (int x = 0; x < board->Width(); ++x) {
                row += !Cell(x, y) ? '-' : BoxAt(x, y) ? '#' : '.';
            }
            rows.push_back(row);
        }
        return rows;
    }

    /// Spawns a level of `stages` stages on that board, every later stage refilled by the generator.
    /// `tray` gives more Tray fields, ending in ", ": a level of more stages than the tray has pools for
    /// needs its own.
    void SpawnStages(const std::vector<std::string>& rows, int stages, const std::string& tray = "") {
        // Boards larger than the game's hold more boxes of a colour than it allows.
        Level drawn{.boards = {rows},
                    .shapes = std::string(pairAndSingles),
                    .maxStage = stages,
                    .boxController = "maxBoxPerColor: 40, ",
                    .tray = tray};
        // The first stage keeps the given rows and the later ones get empty drawings, which leaves
        // their boxes to the generator.
        drawn.boards.resize(static_cast<size_t>(stages));
        // Colours and trucks are needed for every stage, unlike drawings: a level with a stage
        // that lacks them is refused when it loads.
        drawn.colors.assign(static_cast<size_t>(stages), "[Red, Blue]");
        drawn.trucks.assign(static_cast<size_t>(stages), std::string(redAndBlueTrucks));
        SpawnLevel(drawn);
    }

    /// Wins the stage and waits until the next one's trucks are served.
    void PlayThroughStage() {
        // After the refill the new trucks may still be on their way, so this also waits up to two
        // seconds for the board to be ready. WaitFor gives a negative number when time runs out. A
        // failed ASSERT leaves just this helper, and the calling test goes on.
        WinStage();
        AwaitRefill();
        ASSERT_GE(WaitFor([this] { return board->IsBoardReady(); }, 2), 0);
    }

    static constexpr float frame = TestGame::frameSeconds;
};

struct BombCase {
    const char* name;
    std::vector<std::string> rows;
    // Fixes the random draws of one run, so that a failing case fails again in the same way.
    std::uint64_t seed;
};

// GoogleTest finds this by the argument's type and prints the case's name in place of its raw
// bytes.
void PrintTo(const BombCase& test, std::ostream* out) {
    *out << test.name;
}

class BombTest : public BoardTest, public testing::WithParamInterface<BombCase> {};

struct RocketCase {
    const char* name;
    std::vector<std::string> rows;  ///< Five columns, six rows.
    // Seconds from the win until drag is back: the last hit plus half a second. A rocket needs a
    // tenth of a second for each cell along its line, so a box at index 3 of a row is hit after
    // 0.3 s and the case lasts 0.8 s. With nothing to hit, the half second is all.
    float duration;
};

void PrintTo(const RocketCase& test, std::ostream* out) {
    *out << test.name;
}

class RocketTest : public BoardTest, public testing::WithParamInterface<RocketCase> {};

}  // namespace

// The drawing's last row is the front, so "R R B" is row 0 and the pair dropped at (0, 0) takes
// two red boxes.
TEST_F(BoardTest, AValidDropTakesTheBoxesRefillsHalfASecondAfterTheLiftAndSendsTheDronesOn) {
    SpawnLevel({.boards = {{"B B G", "R B B", "R R B"}},
                .colors = {"[Red, Blue, Green]"},
                .trucks = {std::string(redAndBlueTrucks)},
                .shapes = std::string(pairAndSingles)});
    ASSERT_TRUE(board->IsBoardReady());
    const std::vector<Ref<DroneGroup>> shapes = Shapes();
    ASSERT_EQ(shapes.size(), 3u);
    // Kept to be recognised later: the same box, and not just one of the same colour, has to
    // arrive at (0, 0).
    const Ref<Box> slidingDown = BoxAt(0, 1);

    Drop(shapes[0], Cell(0, 0));
    EXPECT_EQ(BoxAt(0, 0), nullptr);
    EXPECT_EQ(BoxAt(1, 0), nullptr);
    std::vector<ColorType> held;
    for (const DroneInfo& info : shapes[0]->Drones()) {
        ASSERT_TRUE(info.Drone->HoldingBox());
        held.push_back(info.Drone->HoldingBox()->ColorType());
    }
    EXPECT_THAT(held, ElementsAre(ColorType::Red, ColorType::Red));

    // The shape rises for half a second, and the columns close up half a second after that.
    game.Wait(0.9f);
    EXPECT_EQ(BoxAt(0, 0), nullptr);
    // The two waits stand on either side of one second, the half second of lift plus the half
    // second of delay: nothing has moved at 0.9 s, and the box is there at 1.1 s.
    game.Wait(0.2f);
    EXPECT_EQ(BoxAt(0, 0), slidingDown);
    EXPECT_EQ(Truck(ColorType::Red)->BoxArrived_Logic(), 2);

    // A green box has no truck: its drone parks in the dock.
    Drop(shapes[2], Cell(2, 2));
    // The far row "B B G" has its green box at column 2. That column was not touched by the first
    // grab, so the box is still there.
    game.Wait(1.5f);
    ASSERT_TRUE(board->GetDock()->DronesOnDock().ContainsKey(ColorType::Green));
    EXPECT_EQ(board->GetDock()->DronesOnDock()[ColorType::Green].size(), 1u);
    EXPECT_EQ(Truck(ColorType::Blue)->BoxArrived_Logic(), 0);
}

// Chained boxes stand at the front, where nothing has to pass them at the start. The shape takes the box
// left of the twice-chained one and the box behind it, and the box beside the once-chained corner.
TEST_F(BoardTest, AGrabLoosensEachChainedNeighbourByOneLayerHoweverManyGrabbedBoxesTouchIt) {
    // B2 at (1, 0) touches two grabbed boxes, the one to its left and the one behind it, and yet
    // goes from two layers to one. B1 at (2, 0) touches one grabbed box and loses its only layer,
    // which makes it a plain B.
    SpawnLevel({.boards = {{"B B B", "B R B", "R B2 B1"}},
                .colors = {"[Red, Blue]"},
                .trucks = {std::string(redAndBlueTrucks)},
                .shapes = "[{localIndexes: [[0, 0], [1, 1], [2, 1]]}, {localIndexes: [[0, 0]]}, "
                          "{localIndexes: [[0, 0]]}]"});
    ASSERT_THAT(Drawn(), ElementsAre("B B B", "B R B", "R B2 B1"));
    Drop(Shapes()[0], Cell(0, 0));
    EXPECT_THAT(Drawn(), ElementsAre("B B B", "B . .", ". B2 B1"));

    // The chains come off when the boxes are taken, at the top of the lift, before the refill.
    game.Wait(0.6f);
    EXPECT_THAT(Drawn(), ElementsAre("B B B", "B . .", ". B1 B"));
}

// Whichever way the columns run, a taken box's column closes up toward its front and a new box comes in at
// the far end: here a yellow one, the only colour the generator has.
TEST_F(BoardTest, ColumnsCloseUpTheWayTheLayoutFlows) {
    struct Case {
        const char* flow;
        Vector2Int taken;
        std::vector<std::string> after;
    };
    // Traced for Down: column 1 holds R, G, B from the front. With R taken, G moves to row 0, B to
    // row 1 and yellow enters at row 2. For Left the same happens along row 1: "B G R" loses its B
    // and becomes "G R Y".
    const std::vector<Case> cases{
        {"Down", {1, 0}, {"R Y G", "B B R", "G G B"}},
        {"Up", {1, 2}, {"R G G", "B R R", "G Y B"}},
        {"Left", {0, 1}, {"R B G", "G R Y", "G R B"}},
        {"Right", {2, 1}, {"R B G", "Y B G", "G R B"}},
    };
    for (const Case& test : cases) {
        SpawnLevel({.boards = {{"R B G", "B G R", "G R B"}},
                    .colors = {"[Yellow]"},
                    .trucks = {std::string(redAndBlueTrucks)},
                    .shapes = std::string(pairAndSingles),
                    .layout = fmt::format("flow: {}, ", test.flow)});
        // The single shape is used, so exactly one box leaves and just one row or column may
        // change.
        Drop(Shapes()[1], Cell(test.taken.x, test.taken.y));
        game.Wait(2.5f);
        EXPECT_THAT(Drawn(), ElementsAreArray(test.after)) << test.flow;
        // The fixture is used again for the next flow, so the old level is destroyed and a step
        // run before another one is spawned.
        Destroy(level);
        game.Step();
    }
}

TEST_F(BoardTest, MalformedGrabsAreReportedAndChangeNothing) {
    SpawnLevel({.boards = {{"R R", "R R"}},
                .colors = {"[Red]"},
                .trucks = {"upperGoalInfos: [{colorType: Red}], lowerGoalInfos: []"},
                .shapes = std::string(pairAndSingles)});
    const Ref<DroneGroup> shape = Shapes()[1];
    const std::vector<Ref<Drone>> drones{shape->Drones().front().Drone};
    const Vector3 resting = shape->GetTransform()->Position();

    // The first event carries a number where the list of drones belongs. The second carries a
    // proper list and has the number in the group's place, so both checks of the handler are
    // reached.
    GameEventHandler::Invoke(DroneGroupEventCode::OnAnimateGrab, {42, shape});
    EXPECT_TRUE(LogWatch::TakeError("Invalid drones in HandleMoveDroneToTarget in Board"));
    GameEventHandler::Invoke(DroneGroupEventCode::OnAnimateGrab, {drones, 42});
    EXPECT_TRUE(LogWatch::TakeError("Invalid droneGroup in HandleMoveDroneToTarget in Board"));

    // A valid grab would have lifted off, moved the columns and sent its drone on by now, so a
    // late effect of the malformed ones would show here too.
    game.Wait(1.5f);
    EXPECT_EQ(Shapes().size(), 3u);
    EXPECT_EQ(board->GetDock()->MovingDrones().size(), 0u);
    EXPECT_EQ(shape->GetTransform()->Position(), resting);
    EXPECT_THAT(Drawn(), ElementsAre("R R", "R R"));
}

TEST_F(BoardTest, ALayoutWithAMistakeIsRefusedWithWhereItIs) {
    // Messages count stages from 1 but cells from 0, as column,row from the front left. In the
    // stage drawn as ". R" over ". ." the box is therefore at 1,1.
    const struct {
        const char* stages;
        const char* message;
    } cases[] = {
        {R"([[". .", ". . ."]])", "the row '. . .' is not as wide as the first"},
        {R"([[". .", "R3 ."]])", "'R3' is not a cell"},
        {R"([[". .", "X ."]])", "'X' is not a cell"},
        {R"([[". ."], [". .", ". ."]])", "a later stage draws more rows than the first"},
        {R"([[". -", ". ."], ["- ."]])",
         "stage 2 draws the cell 0,0 as a hole, where the first stage has a slot"},
        {R"([[". -", ". ."], [". R", ". ."]])",
         "stage 2 draws the cell 1,1 with a box, where the first stage has a hole"},
        {R"([[". .", ". ."], ["R1 ."]])",
         "stage 2 chains the box at the cell 0,0, but only the first stage's boxes can stand chained"},
    };
    for (const auto& [stages, message] : cases) {
        EXPECT_THAT(
            [&] {
                // Spawning is where the layout is read, so the exception has to come out of this
                // call and no level is left to play.
                game.Spawn(
                    fmt::format("{{from: levels/level, overrides: {{Board: {{components: [Board: {{layout: "
                                "{{stages: {}}}}}]}}}}}}",
                                stages));
            },
            testing::ThrowsMessage<std::exception>(testing::HasSubstr(message)))
            << stages;
    }
    // The same shape drawn again, holes and all, and rows left out at the far end, are fine.
    SpawnLevel({.boards = {{". -", ". ."}, {". -", "R ."}, {"b ."}},
                .colors = {"[Red, Blue]", "[Red, Blue]", "[Red, Blue]"},
                .trucks = {std::string(redAndBlueTrucks), std::string(redAndBlueTrucks),
                           std::string(redAndBlueTrucks)},
                .shapes = std::string(pairAndSingles),
                .maxStage = 3});
    // The third stage draws its front row and nothing more. The hole from the first stage stays a
    // hole all the same.
    EXPECT_EQ(Cell(1, 1), nullptr);
}

TEST_F(BoardTest, ALevelThatCannotWorkIsRefusedWithWhereAndWhy) {
    // A level of one stage that works: a red truck, and a blue one with a fragile place for the blue fragile
    // box at the front. Each case changes one part of it.
    struct Parts {
        // Each default is a piece of YAML that fits one slot of the template below. A case names
        // the parts it changes and leaves the others working, so a refusal can have just one
        // cause.
        const char* maxStage = "1";
        const char* board = R"([[". .", "R b"]])";
        const char* boxController = "boxStages: [{colorInStage: [Red, Blue]}]";
        const char* lanes =
            "goalStages: [{upperGoalInfos: [{colorType: Red}], lowerGoalInfos: [{colorType: Blue, "
            "fragileNeeded: 1}]}]";
        const char* tray = "initShapes: []";
        const char* lessons = "[]";
    };
    // A set of looks without Green, which makes Green the colour that the cases below can ask for
    // in vain.
    game.Write("assets/looks/few.yaml", "GoalDictSO: {goals: [looks/red, looks/blue]}");
    const struct {
        Parts parts;
        const char* refusal;  ///< Empty for a level that loads.
    } cases[] = {
        {{}, ""},
        {{.boxController = "goalDict: looks/few, boxStages: [{colorInStage: [Red, Blue, Green]}]"},
         ":7: boxStages: stage 1 makes a Green box, but Green has no look among the board's looks"},
        {{.boxController = "initWeight: {Red: 4, Blue: 4}, boxStages: [{colorInStage: [Red, Blue, Green]}]"},
         ":7: boxStages: stage 1 makes a Green box, but initWeight gives Green no odds"},
        {{.board = R"([[". .", "R G"]])",
          .boxController = "goalDict: looks/few, boxStages: [{colorInStage: [Red, Blue]}]"},
         ":6: layout: stage 1 presets at the cell 1,0 a Green box, but Green has no look"},
        {{.boxController = "goalDict: looks/few, fragileInitColor: [Green], boxStages: [{colorInStage: [Red, "
                           "Blue]}]"},
         ":7: fragileInitColor: fragileInitColor asks for a Green box, but Green has no look"},
        {{.lanes =
              "goalStages: [{upperGoalInfos: [{colorType: Red}], lowerGoalInfos: [{colorType: Green}]}]"},
         ":10: goalStages: stage 1 has a Green truck, but the stage makes no Green boxes"},
        {{.board = R"([[". .", "R G"]])",
          .lanes = "goalDict: looks/few, goalStages: [{upperGoalInfos: [{colorType: Green}]}]"},
         ":10: goalStages: stage 1 has a Green truck, but Green has no look among the lanes' looks"},
        {{.lanes = "goalStages: [{upperGoalInfos: [{colorType: Blue, fragileNeeded: 2}]}]"},
         ":10: goalStages: stage 1's Blue trucks need 2 fragile boxes, but the presets and fragileInitColor "
         "give only 1"},
        {{.boxController = "fragileInitColor: [Blue], boxStages: [{colorInStage: [Red, Blue]}]",
          .lanes = "goalStages: [{upperGoalInfos: [{colorType: Blue, fragileNeeded: 2}]}]"},
         ""},
        {{.tray = "trayStages: [{shapes: []}]"}, ":12: trayStages: stage 1 has no shapes to deal"},
        {{.tray = "goalDictSO: looks/few, initShapes: [{localIndexes: [[0, 0]], colorType: looks/green}]"},
         ":12: initShapes: a hand-made shape is Green, which has no look among the tray's looks"},
        {{.maxStage = "2"}, ":2: maxStage: the level has 2 stages, but goalStages gives trucks for only 1"},
        {{.maxStage = "2",
          .lanes =
              "goalStages: [{upperGoalInfos: [{colorType: Red}]}, {upperGoalInfos: [{colorType: Red}]}]"},
         ":7: boxStages: stage 2 has trucks but no box colours"},
        {{.board = R"([["- .", "R b"]])",
          .lessons = "[{name: Lesson, from: tutorials/control, components: [ControlFTUE: {board: ../Board, "
                     "levelController: .., forcedCoordinateList: [[0, 0]], highlightTiles: "
                     "[{highlightCoordinate: [[0, 0], [1, 1]]}]}]}]"},
         ""},
        {{.board = R"([["- .", "R b"]])",
          .lessons = "[{name: Lesson, from: tutorials/control, components: [ControlFTUE: {board: ../Board, "
                     "levelController: .., forcedCoordinateList: [[0, 1]]}]}]"},
         ":13: forcedCoordinateList: the lesson asks for a drop on 0,1, which is not a slot of the board"},
        {{.lessons = "[{name: Lesson, from: tutorials/control, components: [ControlFTUE: {board: ../Board, "
                     "levelController: .., forcedCoordinateList: [[0, 0]], highlightTiles: "
                     "[{highlightCoordinate: [[0, 0], [2, 0]]}]}]}]"},
         ":13: highlightTiles: the lesson lights 2,0, which is not a slot of the board"},
        {{.lessons = "[{name: Lesson, from: tutorials/control, components: [ControlFTUE: {board: ../Board, "
                     "levelController: .., forcedDroneIndex: 3, forcedCoordinateList: [[0, 0]]}]}]"},
         ":13: forcedDroneIndex: the tray deals 3 shapes at a time, so the lesson cannot force shape 3"},
    };
    int number = 0;
    for (const auto& [parts, refusal] : cases) {
        // A name of its own for each case, so that no case loads the template of another, and a
        // failure names the file at fault.
        const std::string name = fmt::format("levels/checked-{}", ++number);
        // The expected messages hold line numbers of this text. A line added, removed or split
        // here moves them, and the parts themselves must stay on one line each.
        game.Write("templates/" + name + ".yaml",
                   fmt::format(R"(from: levels/level
components: [CW_LevelController: {{maxStage: {}}}]
overrides:
  Board:
    components:
      - Board: {{layout: {{stages: {}}}}}
      - BoxController: {{{}}}
  Lanes:
    components:
      - GoalController: {{{}}}
  Tray:
    components: [Tray: {{{}}}]
children: {}
)",
                               parts.maxStage, parts.board, parts.boxController, parts.lanes, parts.tray,
                               parts.lessons));
        const std::string spawn = fmt::format("{{from: {}}}", name);
        // An empty refusal marks a level that has to load. These cases keep the checks from
        // refusing too much, such as a lesson that lights a hole of the board.
        if (std::string_view(refusal).empty()) {
            EXPECT_NO_THROW(game.Spawn(spawn)) << name;
        } else {
            // The file name is put before the refusal, so the message must give file, line, field
            // and reason in one unbroken piece.
            EXPECT_THAT([&] { game.Spawn(spawn); },
                        testing::ThrowsMessage<std::exception>(testing::HasSubstr(name + ".yaml" + refusal)))
                << name;
        }
    }
}

TEST_P(BombTest, AfterTheFirstStageBombsEmptyTheirBlocksAndTheRefillWaitsForTheDrawnCount) {
    const BombCase& test = GetParam();
    // Two stages are enough, since the change from the first to the second is the one that brings
    // bombs.
    SpawnStages(test.rows, 2);
    ASSERT_TRUE(IsFull()) << test.name;

    // Seeded after the spawn and right before the win, so that the bombs' draws do not depend on
    // how many numbers the filling of the board used up.
    Random::Seed(test.seed);
    WinStage();
    // The bombs are already there when WinStage returns, and so are the emptied cells. Both must
    // be read before the first step, as falling bombs disappear and the refill fills the cells.
    const std::vector<Ref<SceneObject>> bombs = Props("Bomb");
    // A set, because blocks of neighbouring bombs may overlap. It may also hold cells beyond the
    // edge, which does no harm as the loop below asks only for cells of the board.
    std::set<std::pair<int, int>> blasted;
    for (const Ref<SceneObject>& bomb : bombs) {
        const Vector2Int centre = CellUnder(bomb->GetTransform()->Position());
        ASSERT_NE(centre.x, -1) << test.name << ": a bomb falls beside the board";
        for (int x = centre.x - 1; x <= centre.x + 1; ++x) {
            for (int y = centre.y - 1; y <= centre.y + 1; ++y) {
                blasted.emplace(x, y);
            }
        }
    }
    for (int x = 0; x < board->Width(); ++x) {
        for (int y = 0; y < board->Length(); ++y) {
            // Compared both ways: a cell in a bomb's block must be empty, and a cell outside them
            // all must have kept its box.
            EXPECT_EQ(BoxAt(x, y) == nullptr, blasted.contains({x, y}))
                << test.name << " at " << x << ", " << y;
        }
    }

    // The bombs fall a tenth of a second apart, each for half a second, and the refill waits half a second
    // after the last one that was drawn, whether or not it found a place to fall.
    const Refill refill = AwaitRefill();
    // Works the number of drawn bombs back from the time: a refill seen after 1.4 s gives (1.4 -
    // 1.0) / 0.1 = 4. The 1.0 is half a second of fall and half a second of waiting.
    const float drawn = std::round((refill.full - 1.0f) / 0.1f);
    EXPECT_GE(drawn, 3) << test.name;
    EXPECT_LE(drawn, 5) << test.name;
    // The rounding above would turn 1.44 s into 4 bombs as well. This puts the 4 back into the
    // formula and allows the result to be off by no more than a frame and a half.
    EXPECT_NEAR(refill.full, drawn * 0.1f + 1.0f, 1.5f * frame) << test.name;
    EXPECT_NEAR(refill.dragBack, refill.full, 1.5f * frame) << test.name;
    // On a 2 x 2 board a block of three by three covers all four cells wherever it is centred, so
    // the first bomb leaves no place for another. The wait still goes by the number drawn. On the
    // larger board each drawn bomb finds a place.
    if (test.rows.size() > 2) {
        EXPECT_EQ(static_cast<float>(bombs.size()), drawn) << test.name;
    } else {
        EXPECT_EQ(bombs.size(), 1u) << test.name;
    }
}

const std::vector<std::string> eightByEight(8, ". . . . . . . .");

INSTANTIATE_TEST_SUITE_P(Boards, BombTest,
                         testing::Values(BombCase{"8 x 8, seed 1", eightByEight, 1},
                                         BombCase{"8 x 8, seed 2", eightByEight, 2},
                                         BombCase{"8 x 8, seed 3", eightByEight, 3},
                                         BombCase{"2 x 2, seed 1", {". .", ". ."}, 1},
                                         BombCase{"2 x 2, seed 2", {". .", ". ."}, 2},
                                         BombCase{"2 x 2, seed 3", {". .", ". ."}, 3}));

TEST_P(RocketTest, AfterTheSecondStageRocketsEmptyEverySecondColumnAndRowAndTheRefillWaitsForTheLastHit) {
    const RocketCase& test = GetParam();
    SpawnStages(test.rows, 3);
    // Goes past the first stage change with its bombs, so that the win below is the second change,
    // the one with rockets.
    PlayThroughStage();
    ASSERT_TRUE(IsFull()) << test.name;

    WinStage();
    // Columns 0, 2 and 4 of five and rows 0, 2 and 4 of six. Rockets fly along lines without boxes
    // too, so the number is the same for every case.
    EXPECT_EQ(Props("Rocket").size(), 6u) << test.name;
    std::vector<std::string> expected;
    for (int y = board->Length() - 1; y >= 0; --y) {
        std::string row;
        for (int x = 0; x < board->Width(); ++x) {
            // A box is left only where both column and row are odd. On the full board row 5 reads
            // ".#.#." and row 4 reads ".....".
            row += !Cell(x, y) ? '-' : x % 2 == 0 || y % 2 == 0 ? '.' : '#';
        }
        expected.push_back(row);
    }
    EXPECT_EQ(Mask(), expected) << test.name;

    // With nothing cleared the refill has nothing to show; drag still waits for it.
    const bool cleared = !IsFull();
    const Refill refill = AwaitRefill();
    if (cleared) {
        EXPECT_NEAR(refill.full, test.duration, 1.5f * frame) << test.name;
    }
    // Drag is checked even when no cell was cleared, as the stage change holds it back for the
    // same time.
    EXPECT_NEAR(refill.dragBack, test.duration, 1.5f * frame) << test.name;
}

// Cells off the rockets' lines (odd columns and odd rows) are always there; of those on them, each case keeps
// only some. Row 0 is the front, drawn last.
INSTANTIATE_TEST_SUITE_P(
    Boards, RocketTest,
    testing::Values(RocketCase{"a full board: the far end of a column is hit last, after 0.5 s",
                               std::vector<std::string>(6, ". . . . ."), 0.5f + 0.5f},
                    RocketCase{"only column 4's second cell: 0.1 s",
                               {"- . - . -", "- - - - -", "- . - . -", "- - - - -", "- . - . .", "- - - - -"},
                               0.1f + 0.5f},
                    RocketCase{"only row 4's fourth cell: 0.3 s",
                               {"- . - . -", "- - - . -", "- . - . -", "- - - - -", "- . - . -", "- - - - -"},
                               0.3f + 0.5f},
                    RocketCase{"nothing on the lines",
                               {"- . - . -", "- - - - -", "- . - . -", "- - - - -", "- . - . -", "- - - - -"},
                               0.5f}));

// The positions are read right after the win, before a step moves the rockets away from where they
// start.
TEST_F(BoardTest, RocketsFlyOverTheCellsThatTheyClear) {
    SpawnStages(std::vector<std::string>(6, ". . . . ."), 3);
    PlayThroughStage();
    WinStage();
    std::set<int> columns;
    std::set<int> rows;
    for (const Ref<SceneObject>& rocket : Props("Rocket")) {
        // Each starts a tile off the front or the left of the board, on its line.
        const Vector3 start = rocket->GetTransform()->Position();
        // One tile further from the front is row 0 for a rocket that flies up a column, and one
        // tile to the right is column 0 for one that flies along a row. CellUnder gives -1 for
        // both parts off the board, so a rocket of one kind is not taken for the other.
        const Vector2Int column = CellUnder(start + Vector3(0, 0, 1));
        const Vector2Int row = CellUnder(start + Vector3(1, 0, 0));
        if (column.y == 0) {
            columns.insert(column.x);
        } else if (row.x == 0) {
            rows.insert(row.y);
        } else {
            ADD_FAILURE() << "a rocket starts at " << start.x << ", " << start.z;
        }
    }
    EXPECT_EQ(columns, (std::set<int>{0, 2, 4}));
    EXPECT_EQ(rows, (std::set<int>{0, 2, 4}));
}

TEST_F(BoardTest, AThirdStageChangeClearsNothingAndRefillsAfterHalfASecond) {
    const std::string pool = "{shapes: [{localIndexes: [[0, 0]]}, {localIndexes: [[0, 0], [1, 0]]}]}";
    // The same pool is given four times, one for each stage. Its braces need no doubling, because
    // it goes in as an argument and not as part of the format.
    SpawnStages({". . .", ". . .", ". . ."}, 4, fmt::format("trayStages: [{0}, {0}, {0}, {0}], ", pool));
    PlayThroughStage();
    // After bombs and then rockets, the next win is the third change.
    PlayThroughStage();
    ASSERT_TRUE(IsFull());

    WinStage();
    EXPECT_TRUE(Props("Bomb").empty());
    EXPECT_TRUE(Props("Rocket").empty());
    // The board never has an empty cell here, so the time until drag is back is the only sign of
    // the refill.
    EXPECT_TRUE(IsFull());
    EXPECT_NEAR(AwaitRefill().dragBack, 0.5f, 1.5f * frame);
}

// The player cannot use a power-up on a board that is being cleared; the buttons come back with the new
// shapes.
TEST_F(BoardTest, ThePowerUpButtonsAreOffWhileAStageChangeClearsTheBoard) {
    SpawnHud();
    SpawnStages({". . .", ". . .", ". . ."}, 3);
    PlayThroughStage();
    // Inactive buttons are included, so that the count of four does not depend on which of them
    // the HUD shows at the moment.
    const std::vector<Ref<PowerUpButtonUI>> buttons =
        UIManager::Instance()->GetComponentsInChildren<PowerUpButtonUI>(Search::IncludeInactive);
    ASSERT_EQ(buttons.size(), 4u);
    const auto interactable = [&buttons] {
        std::vector<bool> states;
        states.reserve(buttons.size());
        for (const Ref<PowerUpButtonUI>& button : buttons) {
            states.push_back(button->PowerUpButton()->IsInteractable());
        }
        return states;
    };
    EXPECT_THAT(interactable(), Each(true));

    const std::vector<Ref<DroneGroup>> oldShapes = Shapes();
    WinStage();
    // Checked before any step: the buttons have to go off in the same call that wins the stage, or
    // a click in that frame would still get through.
    EXPECT_THAT(interactable(), Each(false));
    float waited = 0;
    // The states are checked in every frame for as long as drag is off, so a button that came back
    // for a moment would be caught. The three seconds keep a stage that never gives drag back from
    // hanging the test.
    while (!controller->EnableDrag() && waited < 3) {
        EXPECT_THAT(interactable(), Each(false)) << "after " << waited << " s";
        game.Step();
        waited += frame;
    }
    ASSERT_TRUE(controller->EnableDrag());
    EXPECT_THAT(interactable(), Each(true));
    // With drag back, none of the shapes from before the win may be left in the tray.
    for (const Ref<DroneGroup>& shape : Shapes()) {
        EXPECT_EQ(std::ranges::find(oldShapes, shape), oldShapes.end());
    }
}

TEST_F(BoardTest, DynamiteEmptiesTheBoardChainsAndAllBlowsUpScaledToTheBoardAndRefillsAfterHalfASecond) {
    // The front row mixes boxes with one layer of chain, with two and with none, since dynamite
    // has to remove them all alike. The rest is filled by the generator.
    SpawnLevel(
        {.boards = {{". . . . .", ". . . . .", ". . . . .", ". . . . .", ". . . . .", "R2 B1 R B2 R1"}},
         .colors = {"[Red, Blue]"},
         .trucks = {std::string(redAndBlueTrucks)},
         .shapes = std::string(pairAndSingles),
         .boxController = "maxBoxPerColor: 40, "});
    ASSERT_TRUE(IsFull());
    // What spawning the level raised and played is dropped, so that the events and sounds counted
    // below belong to the dynamite.
    TakeEvents();
    game.sound->played.clear();
    const auto useDynamite = [] {
        GameEventHandler::Invoke(UIEventCode::OnClickPowerUpButton, {PowerUpType::DYNAMITE});
    };

    // A second use finds the board already empty: it still drops, blows up, refills and counts.
    useDynamite();
    // The boxes are gone within the call, before the dynamite has dropped and blown up.
    EXPECT_EQ(Mask(), std::vector<std::string>(6, "....."));
    useDynamite();
    EXPECT_THAT(TakeEvents(), ElementsAre("OnUsePowerUp [DYNAMITE]", "OnUsePowerUp [DYNAMITE]"));
    const std::vector<Ref<SceneObject>> dynamite = Props("Dynamite");
    ASSERT_EQ(dynamite.size(), 2u);
    // Halfway between two opposite corners: on 5 x 6 cells that is column 2, between rows 2 and 3.
    // Height is not compared, as the dynamite starts above the board.
    const Vector3 middle =
        (Cell(0, 0)->GetTransform()->Position() + Cell(4, 5)->GetTransform()->Position()) / 2.0f;
    EXPECT_NEAR(dynamite[0]->GetTransform()->Position().x, middle.x, 1e-4f);
    EXPECT_NEAR(dynamite[0]->GetTransform()->Position().z, middle.z, 1e-4f);

    const Refill refill = AwaitRefill();
    // Both uses came in the same frame, and the second does not push the refill back.
    EXPECT_NEAR(refill.full, 0.5f, 1.5f * frame);
    int blasts = 0;
    for (const Sound& sound : game.sound->played) {
        // The comparison adds 1 for a match and 0 otherwise, so the sum counts the blasts among
        // all the sounds played.
        blasts += sound.file.stem() == "bomb-explosion";
    }
    EXPECT_EQ(blasts, 2);
    std::vector<Ref<ParticleSystem>> explosions = level->GetComponentsInChildren<ParticleSystem>();
    // Other effects of the level, and explosions that are not playing, are removed, so that two
    // are left for two uses.
    std::erase_if(explosions, [](const Ref<ParticleSystem>& effect) {
        return effect->GetObject()->Name() != "Explosion" || !effect->IsPlaying();
    });
    ASSERT_EQ(explosions.size(), 2u);
    // The larger side of a 5 x 6 board, over 2.5.
    EXPECT_FLOAT_EQ(explosions[0]->GetTransform()->LocalScale().x, 2.4f);

    game.Wait(1);
    EXPECT_TRUE(Props("Dynamite").empty());
    // The effect outlives the blast, and its scale has to be back at 1, or a later use would start
    // from this board's size.
    EXPECT_FLOAT_EQ(explosions[0]->GetTransform()->LocalScale().x, 1);
}

// The only truck waits for a fragile box, of which the level makes one. Dynamite destroys it; a new one comes
// with the refill, and the truck can be filled.
TEST_F(BoardTest, DynamiteHandsBackTheFragileBoxesItDestroysSoTheStageCanStillBeWon) {
    // Every shape is a single cell, so any of them can be dropped on the one box that the test
    // wants.
    SpawnLevel({.boards = {{". . .", ". . ."}},
                .colors = {"[Red]"},
                .trucks = {"upperGoalInfos: [{colorType: Red, fragileNeeded: 1}], lowerGoalInfos: []"},
                .shapes = "[{localIndexes: [[0, 0]]}, {localIndexes: [[0, 0]]}, {localIndexes: [[0, 0]]}]",
                .boxController = "fragileInitColor: [Red], "});
    // Searched anew at each call, because a refill moves boxes to other slots and a list kept from
    // before would point to the wrong ones.
    const auto cellsOf = [this](BoxType type) {
        std::vector<Ref<BoardSlot>> cells;
        for (int x = 0; x < board->Width(); ++x) {
            for (int y = 0; y < board->Length(); ++y) {
                if (BoxAt(x, y) && BoxAt(x, y)->BoxType() == type) {
                    cells.push_back(Cell(x, y));
                }
            }
        }
        return cells;
    };
    ASSERT_EQ(cellsOf(BoxType::FRAGILE).size(), 1u);

    GameEventHandler::Invoke(UIEventCode::OnClickPowerUpButton, {PowerUpType::DYNAMITE});
    game.Wait(1.5f);
    // Exactly one: without the handing back there would be none and the stage could not be won,
    // and two would be more than the level asked for.
    ASSERT_EQ(cellsOf(BoxType::FRAGILE).size(), 1u);

    TakeEvents();
    // The fragile box goes first and two normal ones follow, which makes the three that the only
    // truck holds.
    Drop(Shapes()[0], cellsOf(BoxType::FRAGILE).front());
    for (int normal = 0; normal < 2; ++normal) {
        // Gives the refill of the drop before time to finish, so that the next box is picked from
        // a board at rest.
        game.Wait(1.5f);
        Drop(Shapes()[0], cellsOf(BoxType::NORMAL).front());
    }
    EXPECT_GE(WaitFor(
                  [this] {
                      // The events are taken once per look and searched as a whole, since the end
                      // of the level may come in the same frame as others. A look that does not
                      // find it has used up its events.
                      const std::vector<std::string> seen = TakeEvents();
                      return std::ranges::find(seen, "OnEndLevel [true]") != seen.end();
                  },
                  10),
              0);
}
