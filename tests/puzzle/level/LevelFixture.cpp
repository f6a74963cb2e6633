/*
 * Builds levels from short drawings, plays them with a simulated finger and turns their state back
 * into text that tests can compare. SpawnLevel formats the drawing into a scene description,
 * spawns it and stores the level, controller and board that the other methods work on, so it has
 * to run first. Pick records where a shape was taken up, HoldOver needs that record to aim the
 * finger, and Drop chains the two with a release. Watched events and played haptics collect as
 * strings until a test takes them.
 */
#include "puzzle/level/LevelFixture.h"

#include <algorithm>
#include <cctype>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "core/events/GameEventHandler.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshOutline.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "puzzle/PuzzleEventCodes.h"
#include "puzzle/tray/Tray.h"
#include "shell/economy/EconomyEventCode.h"

using namespace Engine;
using namespace Carrowind;
using Quenloft::Events::GameEventHandler;

namespace {

// Indexed by the number of a box's color, so number 0 reads as R and number 2 as G. The letters
// must stay in the order of the enum's values, and a color numbered above 6 needs a letter added
// here.
constexpr std::string_view colorLetters = "RBGYPKC";

/// How high over its slot the ray under a held shape is aimed: the middle of the slot's collider.
constexpr float slotMiddle = 0.1f;
/// How far ahead of the finger a shape is held once the drag has settled.
constexpr float settledLead = 2;

std::string Describe(const Value& value) {
    // Tests whether the value holds a bool at all, not whether it is true, so a stored false still
    // gives "false".
    if (const auto flag = value.TryGet<bool>()) {
        return *flag ? "true" : "false";
    }
    // Has to come before the general number case, so that an int 20 reads "20 as int" and a test
    // can tell it from a float 20.
    if (const auto number = value.TryGet<int>()) {
        return fmt::format("{} as int", *number);
    }
    if (const auto number = value.TryGetNumber()) {
        return fmt::format("{}", *number);
    }
    if (const auto text = value.TryGet<std::string>()) {
        return fmt::format("\"{}\"", *text);
    }
    if (const auto member = value.TryGet<EnumValue>()) {
        return member->Name();
    }
    // Any other kind of payload, an object reference for instance, stays visible in the list as a
    // question mark.
    return "?";
}

}  // namespace

LevelFixture::LevelFixture() {
    game.Spawn("{name: Camera, from: main/camera}");
    // Only the codes listed here and below are recorded, so an empty event list says nothing about
    // other events.
    for (const auto code :
         {CW_LevelControllerEventCode::OnStartLevel, CW_LevelControllerEventCode::OnUpdateStage,
          CW_LevelControllerEventCode::OnEndLevel, CW_LevelControllerEventCode::OnStartDrag,
          CW_LevelControllerEventCode::OnEndDrag}) {
        Watch(code);
    }
    Watch(EconomyEventCode::AcquireResource);
    Watch(PowerUpEventCode::OnUsePowerUp);
}

void LevelFixture::Watch(EnumValue code) {
    GameEventHandler::AddActionEvent(
        code, GameEventHandler::ParamListener::Unowned([this, code](const Payload& payload) {
            std::vector<std::string> values;
            values.reserve(static_cast<size_t>(payload.Size()));
            for (int i = 0; i < payload.Size(); ++i) {
                values.push_back(Describe(payload[i]));
            }
            // Gives lines such as "OnEndLevel [true]"; a payload without values leaves the
            // brackets empty, as in "OnStartDrag []".
            events.push_back(fmt::format("{} [{}]", code.Name(), fmt::join(values, ", ")));
        }));
}

void LevelFixture::SpawnLevel(const Level& drawn) {
    std::vector<std::string> boards;
    boards.reserve(drawn.boards.size());
    for (const std::vector<std::string>& rows : drawn.boards) {
        std::vector<std::string> quoted;
        quoted.reserve(rows.size());
        for (const std::string& row : rows) {
            quoted.push_back(fmt::format("\"{}\"", row));
        }
        // One stage becomes a list of quoted rows, such as ["B B B", "R R B2"]; a stage without
        // rows becomes [].
        boards.push_back(fmt::format("[{}]", fmt::join(quoted, ", ")));
    }
    std::vector<std::string> colors;
    colors.reserve(drawn.colors.size());
    for (const std::string& list : drawn.colors) {
        colors.push_back(fmt::format("{{colorInStage: {}}}", list));
    }
    std::vector<std::string> trucks;
    trucks.reserve(drawn.trucks.size());
    for (const std::string& lanes : drawn.trucks) {
        trucks.push_back(fmt::format("{{{}}}", lanes));
    }
    // Doubled braces are printed as single ones. The layout, boxController and tray texts stand
    // directly before the next key, so any text given there must end with its own comma.
    level = game.Spawn(fmt::format(
        R"(
        from: levels/level
        components: [CW_LevelController: {{maxStage: {}}}]
        overrides:
          Board:
            components:
              - Board: {{layout: {{{}stages: [{}]}}}}
              - BoxController: {{{}boxStages: [{}]}}
          Lanes: {{components: [GoalController: {{goalStages: [{}]}}]}}
          Tray: {{components: [Tray: {{{}initShapes: {}}}]}})",
        drawn.maxStage, drawn.layout, fmt::join(boards, ", "), drawn.boxController, fmt::join(colors, ", "),
        fmt::join(trucks, ", "), drawn.tray, drawn.shapes));
    // Replaces the references to an earlier level, so controller and board always belong to the
    // level spawned last.
    controller = level->GetComponent<CW_LevelController>();
    board = controller->GetBoard();
    // Lets the level finish its opening, so that tests can pick up shapes as soon as this returns.
    game.Wait(1.6f);
}

void LevelFixture::SpawnHud() {
    game.Spawn("{name: Hud, from: main/hud}");
}

// Gives null both for a missing slot and for an empty one; a caller that must tell them apart has
// to ask Cell too.
Ref<Box> LevelFixture::BoxAt(int x, int y) const {
    const Ref<BoardSlot> slot = Cell(x, y);
    return slot ? slot->BoxOnSlot() : nullptr;
}

std::vector<std::string> LevelFixture::Drawn() const {
    std::vector<std::string> rows;
    // Runs from the farthest row to row 0, the order in which boards are drawn, so the result can
    // be compared directly with the strings given to SpawnLevel.
    for (int y = board->Length() - 1; y >= 0; --y) {
        std::vector<std::string> cells;
        for (int x = 0; x < board->Width(); ++x) {
            const Ref<Box> box = BoxAt(x, y);
            if (!Cell(x, y)) {
                cells.emplace_back("-");
            } else if (!box) {
                cells.emplace_back(".");
            } else {
                const char letter = colorLetters[static_cast<size_t>(EnumValue(box->ColorType()).Number())];
                // A fragile red box reads "r", and a red box under two chain layers "R2". The cast
                // to unsigned char is there because tolower is undefined for negative values.
                std::string cell(1, box->BoxType() == BoxType::FRAGILE
                                        ? static_cast<char>(std::tolower(static_cast<unsigned char>(letter)))
                                        : letter);
                if (box->IsChained()) {
                    cell += std::to_string(box->ChainLayer());
                }
                cells.push_back(cell);
            }
        }
        rows.push_back(fmt::format("{}", fmt::join(cells, " ")));
    }
    return rows;
}

std::vector<Ref<DroneGroup>> LevelFixture::Shapes() const {
    std::vector<Ref<DroneGroup>> shapes = board->GetTray()->GetComponentsInChildren<DroneGroup>();
    // Sorted by tray position, since the order of the children need not match it; index 0 is the
    // shape with the lowest x.
    std::ranges::sort(shapes, {}, [](const Ref<DroneGroup>& shape) { return shape->TrayPos().x; });
    return shapes;
}

// The box must not be null. One enabled outline among its children is enough, and a box without
// any counts as not outlined.
bool LevelFixture::IsOutlined(Ref<Box> box) {
    const std::vector<Ref<MeshOutline>> outlines = box->GetComponentsInChildren<MeshOutline>();
    return std::ranges::any_of(outlines,
                               [](const Ref<MeshOutline>& outline) { return outline->IsEnabled(); });
}

Vector2 LevelFixture::ScreenOf(Vector3 world) {
    const Vector3 shown = Camera::Main()->WorldToScreenPoint(world);
    return {shown.x, shown.y};
}

void LevelFixture::Pick(Ref<DroneGroup> shape) {
    heldFrom = shape->GetTransform()->Position();
    pressedAt = ScreenOf(heldFrom);
    game.Press(pressedAt);
    // HoldOver assumes the full lead, so the shape needs this time to move ahead of the finger.
    game.Wait(0.5f);
}

void LevelFixture::HoldOver(Ref<BoardSlot> slot) {
    const Ref<Camera> camera = Camera::Main();
    const Ref<DroneGroup> held = controller->SelectedDroneGroup();
    // On failure this leaves only HoldOver; the calling test carries on.
    ASSERT_TRUE(held) << "no shape is held";

    // The ray under the shape runs along the camera's view: the anchor drone must be where that line through
    // the slot reaches the shape's height.
    const Vector3 forward = camera->GetTransform()->Forward();
    const Vector3 target = slot->GetTransform()->Position() + Vector3(0, slotMiddle, 0);
    const float height = held->GetTransform()->Position().y;
    // Goes back from the slot along the view until the shape's height. With the slot's middle at y
    // 0.1 and z 4, a height of 2.1 and a forward of (0, -0.8, 0.6), the factor is 2 / 0.8 = 2.5
    // and the shape belongs at z 4 - 1.5 = 2.5.
    const Vector3 wanted = target - forward * ((height - target.y) / -forward.y);

    // The shape follows the finger's point at the height that it was picked up at, across and along the board
    // only, and it was picked up where the finger pressed.
    const Vector3 pointed = heldFrom + Vector3(wanted.x - heldFrom.x, 0, wanted.z - heldFrom.z - settledLead);
    game.MoveTo(ScreenOf(pointed), 8);
    game.Step(3);
}

void LevelFixture::Drop(Ref<DroneGroup> shape, Ref<BoardSlot> slot) {
    Pick(shape);
    HoldOver(slot);
    // No frames are stepped afterwards here, so callers can act while the shape is just starting
    // to rise.
    game.Release();
}

float LevelFixture::WaitFor(const std::function<bool()>& done, float seconds) {
    float waited = 0;
    // The condition is tested before the first frame, so one that already holds returns 0; a
    // timeout returns -1.
    while (!done()) {
        if (waited > seconds) {
            return -1;
        }
        game.Step();
        waited += TestGame::frameSeconds;
    }
    return waited;
}

std::vector<std::string> LevelFixture::TakeFlashes() {
    std::vector<std::string> names;
    // The exchange empties the stored list, so each call returns just the haptics played since the
    // last one.
    for (const HapticPattern& pattern : std::exchange(game.haptics->played, {})) {
        names.push_back(pattern.name);
    }
    return names;
}
