/*
 * Fills one column with boxes, at the start through Init and later through Fill. Both walk `Slots`
 * from the front, gather the free slots in order and pass them to BringNewBoxes, which asks
 * NextBox for a box for each and sends it in from the spawn point. The order of `Slots` matters: a
 * chained box cuts off the slots before it, and boxes slide toward the start of the list.
 */
#include "puzzle/board/Column.h"

#include <algorithm>
#include <deque>

#include "engine/content/Type.h"
#include "engine/scene/Transform.h"
#include "puzzle/board/BoardSlot.h"
#include "puzzle/board/Box.h"
#include "puzzle/board/BoxController.h"
#include "puzzle/goals/GoalDictSO.h"
#include "puzzle/level/BoxPooling.h"

using namespace Engine;

namespace Carrowind {
namespace {

// A missing slot counts as having no preset, and `preset` keeps its value when nothing is taken.
bool TakePreset(Ref<BoardSlot> slot, InitBoxData& preset) {
    const std::optional<InitBoxData> next = slot ? slot->NextInitData() : std::nullopt;
    if (!next) {
        return false;
    }
    preset = *next;
    slot->RemoveInitData(preset);
    return true;
}

}  // namespace

void Column::Describe(Type<Column>& type) {
    type.Field("slots", &Column::Slots);
    type.Field("spawnPoint", &Column::SpawnPoint);
    type.Field("boxController", &Column::BoxController);
    type.Field("goalDict", &Column::GoalDict);
}

// Time grows with distance up to the cap `maxDuration`, so `maxDistance` acts as the distance
// covered in one second.
float Column::MoveDuration(Vector3 from, Vector3 to) {
    return std::min(glm::distance(from, to) / maxDistance, maxDuration);
}

Column::Column(std::vector<Ref<BoardSlot>> slots, Ref<BoardSlot> spawnPoint,
               Ref<Carrowind::BoxController> boxController, Ref<GoalDictSO> goalDict)
    : Slots(std::move(slots)), SpawnPoint(spawnPoint), BoxController(boxController), GoalDict(goalDict) {}

void Column::Init() {
    std::vector<Ref<BoardSlot>> chained;
    std::vector<Ref<BoardSlot>> freeSlots;
    // For four empty slots with a chained preset on the third, the first two are dropped, the
    // third gets its chained box and the fourth a new one.
    for (const Ref<BoardSlot> slot : Slots) {
        if (slot->BoxOnSlot()) {
            continue;
        }
        const std::optional<InitBoxData> preset = slot->NextInitData();
        if (preset && preset->ChainLayer != 0) {
            // The slots in front of a chained box stay empty at the start.
            chained.push_back(slot);
            freeSlots.clear();
        } else {
            freeSlots.push_back(slot);
        }
    }

    for (const Ref<BoardSlot> slot : chained) {
        PlaceChained(slot);
    }
    BringNewBoxes(freeSlots, Phase::First, {});
}

void Column::Fill(const std::vector<Ref<Goal>>& currentGoal) {
    std::deque<Ref<BoardSlot>> freeSlots;
    // For empty, box, empty, box, with no chains: the second slot's box slides to the first, the
    // fourth's to the second, and the last two slots are left for new boxes.
    for (const Ref<BoardSlot> slot : Slots) {
        const Ref<Box> box = slot->BoxOnSlot();
        if (!box) {
            freeSlots.push_back(slot);
        } else if (box->ChainLayer() > 0) {
            // Nothing passes a chained box: the free slots in front of it wait for a later fill.
            freeSlots.clear();
        } else if (!freeSlots.empty()) {
            const Ref<BoardSlot> target = freeSlots.front();
            freeSlots.pop_front();
            // The slot being vacated lies behind the other free ones, so adding it at the end
            // keeps the queue in order.
            freeSlots.push_back(slot);
            SlideBox(slot, target);
        }
    }
    BringNewBoxes({freeSlots.begin(), freeSlots.end()}, Phase::Refill, currentGoal);
}

Ref<Box> Column::MakePresetBox(const InitBoxData& preset) {
    const Ref<Box> box = BoxPooling::Instance()->Get(preset.BoxType);
    if (!box) {
        return nullptr;
    }
    box->SetColor((*GoalDict)[preset.ColorType]);
    // A reference into the controller, so presets weigh in its later choices of colour.
    Carrowind::BoxController::Counts& counts = BoxController->Storage();
    int count = 0;
    counts.TryGetValue(preset.ColorType, count);
    counts.Set(preset.ColorType, count + 1);
    return box;
}

Ref<Box> Column::NextBox(Ref<BoardSlot> slot, Phase phase, const std::vector<Ref<Goal>>& currentGoal) {
    InitBoxData preset;
    // The slot's own preset goes first; the spawn point's queue is touched only when the slot has
    // none.
    if (TakePreset(slot, preset) || TakePreset(SpawnPoint, preset)) {
        return MakePresetBox(preset);
    }
    return phase == Phase::First ? BoxController->GetInitBox() : BoxController->GetRandomBox(currentGoal);
}

void Column::BringNewBoxes(const std::vector<Ref<BoardSlot>>& freeSlots, Phase phase,
                           const std::vector<Ref<Goal>>& currentGoal) {
    const Vector3 spawnPoint = SpawnPoint->GetTransform()->Position();
    for (size_t k = 0; k < freeSlots.size(); ++k) {
        const Ref<BoardSlot> slot = freeSlots[k];
        const Ref<Box> box = NextBox(slot, phase, currentGoal);
        if (!box) {
            continue;
        }
        const float moveDuration = MoveDuration(slot->GetTransform()->Position(), spawnPoint);
        // The third slot, with `k` at 2, waits two intervals. A slot that gets no box still uses
        // up its turn, which leaves a gap.
        box->AnimateAppear(slot, spawnPoint, moveDuration, static_cast<float>(k) * spawnInterval);
    }
}

void Column::PlaceChained(Ref<BoardSlot> slot) {
    InitBoxData preset;
    // The result is not needed, because Init has just seen a preset on this slot.
    TakePreset(slot, preset);
    const Ref<Box> box = BoxPooling::Instance()->Get(preset.BoxType);
    if (!box) {
        return;
    }
    // Chained presets stand from the start, and the generator does not count them.
    box->InitChainLayer(preset.ChainLayer);
    box->SetColor((*GoalDict)[preset.ColorType]);
    box->ChainedAnimateAppear(slot);
}

void Column::SlideBox(Ref<BoardSlot> from, Ref<BoardSlot> to) {
    const Ref<Box> box = from->BoxOnSlot();
    from->SetBoxOnSlot(nullptr);
    to->SetBoxOnSlot(box);
    // It has jumped to the new slot; it starts where it was, and slides.
    const Vector3 start = from->GetTransform()->Position();
    box->GetTransform()->SetPosition(start);
    box->MoveOnBoard(to, MoveDuration(to->GetTransform()->Position(), start), 0);
}

}  // namespace Carrowind
