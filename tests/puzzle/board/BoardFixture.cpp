/*
 * Builds the small game that the board tests share by writing assets and templates as text and
 * spawning a board from them. The constructor prepares looks and boxes, which hold for any board.
 * A test then composes slot entries with Slot and SpawnPoint and passes them to SpawnBoard, which
 * must run before the helpers that look slots up or use the controller.
 */
#include "puzzle/board/BoardFixture.h"

#include <fmt/format.h>

#include "engine/scene/Transform.h"

using namespace Engine;
using namespace Carrowind;

BoardFixture::BoardFixture() {
    std::string goals;
    for (const ColorType color : MembersOf<ColorType>()) {
        const std::string name = EnumValue(color).Name();
        game.Write("assets/looks/" + name + ".yaml", fmt::format("GoalSO: {{colorType: {}}}", name));
        // Joins the names with commas and puts none before the first, as in "looks/Red,
        // looks/Blue".
        goals += (goals.empty() ? "" : ", ") + ("looks/" + name);
    }
    looks = game.Author<GoalDictSO>("looks", fmt::format("GoalDictSO: {{goals: [{}]}}", goals));

    game.Write("templates/boxes/plain.yaml", R"(
        name: Plain
        components: [Box: {boxType: NORMAL, meshRenderers: [Body], chains: [One, Two]}, BoxCollider]
        children: [{name: Body, components: [MeshRenderer]}, {name: One, active: false}, {name: Two, active: false}])");
    game.Write("templates/boxes/glass.yaml", R"(
        name: Glass
        components: [FragileBox: {boxType: FRAGILE, chains: [One, Two], decal: Mark}]
        children: [{name: One, active: false}, {name: Two, active: false}, {name: Mark, components: [MeshRenderer]}])");
}

void BoardFixture::SpawnBoard(std::string_view controllerFields, const std::vector<std::string>& slots) {
    // Without slots the key still needs a value, so an empty list is written on its line.
    // Otherwise each entry goes on its own line, indented deeper than `children` in the template
    // below.
    std::string children = slots.empty() ? " []" : "";
    for (const std::string& slot : slots) {
        children += "\n              - " + slot;
    }
    // Empty controller fields leave a trailing comma inside the braces, which YAML allows. Braces
    // within the slot entries need no doubling, because they come in as arguments.
    board = game.Spawn(fmt::format(R"(
        name: Board
        components:
          - BoxPooling: {{container: Pool, boxPrefabs: [boxes/plain, boxes/glass]}}
          - BoxController: {{goalDict: looks, {}}}
        children:
          - {{name: Pool}}
          - name: Column
            children:{})",
                                   controllerFields, children));
    controller = board->GetComponent<BoxController>();
    controller->Init();
}

// The index serves as name, z position and row: Slot(2, "isRemoved: true") gives Slot2 at z = 2
// with slotIndex [0, 2] and that field after it.
std::string BoardFixture::Slot(int index, std::string_view extra) {
    return fmt::format(
        "{{name: Slot{0}, position: [0, 0, {0}], components: [BoardSlot: {{slotIndex: [0, {0}]{1}}}]}}",
        index, extra.empty() ? "" : fmt::format(", {}", extra));
}

std::string BoardFixture::SpawnPoint(int length, std::string_view extra) {
    return fmt::format(
        "{{name: Spawn, position: [0, 0, {}], components: [BoardSlot: {{slotIndex: [0, {}]{}}}]}}", length,
        length, extra.empty() ? "" : fmt::format(", {}", extra));
}

Ref<BoardSlot> BoardFixture::SlotAt(int index) const {
    return board->Find(fmt::format("Column/Slot{}", index))->GetComponent<BoardSlot>();
}

// Expects Slot0 up to length - 1 and an object named Spawn under Column.
Column BoardFixture::MakeColumn(int length) const {
    std::vector<Ref<BoardSlot>> slots;
    slots.reserve(static_cast<size_t>(length));
    for (int i = 0; i < length; ++i) {
        slots.push_back(SlotAt(i));
    }
    return Column(slots, board->Find("Column/Spawn")->GetComponent<BoardSlot>(), controller, looks);
}

std::vector<Ref<Goal>> BoardFixture::Trucks(const std::vector<ColorType>& colors) {
    std::vector<Ref<Goal>> trucks;
    for (const ColorType color : colors) {
        const Ref<Goal> truck = game.Spawn<Goal>("components: [Goal]");
        truck->Init((*looks)[color], 0);
        trucks.push_back(truck);
    }
    return trucks;
}

// Three slots holding a red box, a chained blue one and nothing read "Red Blue* -".
std::string BoardFixture::Colors(int length) const {
    std::string colors;
    for (int i = 0; i < length; ++i) {
        const Ref<Box> box = SlotAt(i)->BoxOnSlot();
        colors += (i == 0 ? "" : " ");
        colors += box ? EnumValue(box->ColorType()).Name() + (box->IsChained() ? "*" : "") : "-";
    }
    return colors;
}
