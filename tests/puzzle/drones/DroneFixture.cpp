/*
 * Builds the boards and drone shapes that the drone tests work on. The constructor spawns the
 * level with its camera, pools and tray anchor, which the other two methods rely on. SpawnGrid
 * turns rows of text into slots and boxes and stores them by column, and it has to run before a
 * test asks for a cell. It appends to the grid, so one call per test is the rule. Deal puts a
 * group on the tray and works without a grid.
 */
#include "puzzle/drones/DroneFixture.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/content/Instantiate.h"
#include "engine/scene/Transform.h"
#include "puzzle/board/Box.h"
#include "puzzle/goals/GoalDictSO.h"
#include "puzzle/level/BoxPooling.h"

using namespace Engine;
using namespace Carrowind;

namespace {

// A letter's place in this string is cast to the colour type, so the order must match the enum:
// 'G' is found at 2 and becomes the colour with value 2.
constexpr std::string_view colorLetters = "RBGYPKC";

}  // namespace

DroneFixture::DroneFixture() {
    level = game.Spawn(R"(
        name: Level
        children:
          - name: Camera
            position: [0, 17, -8]
            rotation: [65, 0, 0]
            components: [Camera: {main: true, orthographic: true}]
          - {name: Boxes, components: [BoxPooling: {container: ., boxPrefabs: [boxes/plain, boxes/glass]}]}
          - {name: Drones, from: pools/drones}
          - {name: Board}
          - {name: Tray, position: [0, 0.2, -4]})");
    trayAnchor = level->Find("Tray")->GetTransform();
}

void DroneFixture::SpawnGrid(const std::vector<std::string>& rows) {
    // The longest row sets the width, and cells missing from shorter rows count as spaces. There
    // must be at least one row, since the maximum of an empty range is undefined.
    const size_t width = std::ranges::max(rows, {}, &std::string::size).size();
    for (int x = 0; x < static_cast<int>(width); ++x) {
        CustomList<Ref<BoardSlot>> column;
        for (int y = 0; y < static_cast<int>(rows.size()); ++y) {
            const std::string& row = rows[static_cast<size_t>(y)];
            const char cell = static_cast<size_t>(x) < row.size() ? row[static_cast<size_t>(x)] : ' ';
            if (cell == ' ') {
                // The null keeps the column's indices equal to y where there is no slot.
                column.Add(nullptr);
                continue;
            }
            const Ref<BoardSlot> slot = game.Spawn<BoardSlot>(
                fmt::format("{{name: Slot{0}_{1}, layer: Slot, position: [{0}, 0, {1}], components: "
                            "[BoardSlot: {{slotIndex: [{0}, {1}]}}, BoxCollider: {{size: [1, 0.2, 1]}}]}}",
                            x, y));
            slot->GetObject()->SetParent(level->Find("Board"));
            column.Add(slot);

            // A '.' is not among the letters, so its slot is made but gets no box.
            const size_t color = colorLetters.find(static_cast<char>(std::toupper(cell)));
            if (color != std::string_view::npos) {
                const bool isFragile = std::islower(cell) != 0;
                const Ref<Box> box =
                    BoxPooling::Instance()->Get(isFragile ? BoxType::FRAGILE : BoxType::NORMAL);
                box->SetColor((*looks)[static_cast<ColorType>(color)]);
                box->ChainedAnimateAppear(slot);
            }
        }
        grid.Add(column);
    }
}

Ref<DroneGroup> DroneFixture::Deal(const std::vector<Vector2Int>& offsets,
                                   const std::vector<ColorType>& colors, bool land) {
    const Ref<DroneGroup> group =
        Instantiate(Content::Load<SceneObject>("drones/drone-group"), {.parent = trayAnchor->GetObject()})
            ->GetComponent<DroneGroup>();
    std::vector<SpawnInfo> records;
    records.reserve(offsets.size());
    for (size_t i = 0; i < offsets.size(); ++i) {
        // Offsets beyond the end of `colors` get a null look, which makes a normal drone.
        records.push_back({offsets[i], i < colors.size() ? (*looks)[colors[i]] : nullptr});
    }
    group->Init(trayAnchor, records);
    if (land) {
        game.Wait(0.6f);
    }
    return group;
}
