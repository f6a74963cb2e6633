/*
 * Keeps the queues of preset boxes for one cell and tracks which box stands on it. OnWake selects
 * stage 0 and UpdateStage changes the selection; NextInitData and RemoveInitData then work on that
 * stage's queue alone. SetBoxOnSlot ties a box to the cell through index, parent and local
 * position.
 */
#include "puzzle/board/BoardSlot.h"

#include <algorithm>

#include "core/events/GameEventHandler.h"
#include "engine/base/Log.h"
#include "engine/content/Type.h"
#include "engine/scene/Transform.h"
#include "puzzle/PuzzleEventCodes.h"
#include "puzzle/board/Box.h"

using namespace Engine;
using Quenloft::Events::GameEventHandler;

namespace Carrowind {

void BoardSlot::Describe(Type<BoardSlot>& type) {
    type.Field("spawnMesh", &BoardSlot::spawnMesh);
    type.Field("moveMesh", &BoardSlot::moveMesh);
    type.Field("boardSlotType", &BoardSlot::boardSlotType);
    type.Field("initBoxDataStages", &BoardSlot::initBoxDataStages);
    type.Field("slotIndex", &BoardSlot::slotIndex);
    type.Field("boxOnSlot", &BoardSlot::boxOnSlot);
    type.Field("isRemoved", &BoardSlot::isRemoved);
    type.Operation("HandleOnClick", &BoardSlot::HandleOnClick);
}

std::optional<InitBoxData> BoardSlot::NextInitData() const {
    if (!currentInitBoxDataStage) {
        return std::nullopt;
    }
    // The index is in range because UpdateStage checks it and OnWake sets 0 only when a stage
    // exists. Prepare does not reset it.
    const std::vector<InitBoxData>& queue = initBoxDataStages[*currentInitBoxDataStage].InitBoxDatas;
    return queue.empty() ? std::nullopt : std::optional(queue.front());
}

bool BoardSlot::RemoveInitData(const InitBoxData& data) {
    std::vector<InitBoxData>* queue = CurrentQueue();
    if (!queue) {
        return false;
    }
    // Only the first equal entry goes, so two identical presets need two calls.
    const auto found = std::ranges::find(*queue, data);
    if (found == queue->end()) {
        return false;
    }
    queue->erase(found);
    return true;
}

void BoardSlot::UpdateStage(int stage) {
    // With two stages, 0 and 1 select a queue, while -1 or 2 clears the selection.
    currentInitBoxDataStage = stage >= 0 && static_cast<size_t>(stage) < initBoxDataStages.size()
                                  ? std::optional(static_cast<size_t>(stage))
                                  : std::nullopt;
}

void BoardSlot::SetBoxOnSlot(Ref<Box> box) {
    boxOnSlot = box;
    if (!box) {
        return;
    }
    box->SetSlotIndex(slotIndex);
    box->GetObject()->SetParent(GetObject());
    // Comes after SetParent, since a local position of zero means the slot's centre only under the
    // slot.
    box->GetTransform()->SetLocalPosition({});
}

void BoardSlot::Prepare(Vector2Int index, std::vector<InitBoxDataStage> stages) {
    slotIndex = index;
    initBoxDataStages = std::move(stages);
}

void BoardSlot::HandleOnClick() {
    GameEventHandler::Invoke(BoardEventCode::OnClickSlot, {slotIndex});
}

void BoardSlot::OnWake() {
    // The objects that the presets refer to are destroyed, but the entries stay queued. This runs
    // first so that a removed slot clears its objects too.
    for (const InitBoxDataStage& stage : initBoxDataStages) {
        for (const InitBoxData& preset : stage.InitBoxDatas) {
            Destroy(preset.Box);
        }
    }

    if (isRemoved) {
        DestroyNow(GetObject());
        return;
    }
    if (initBoxDataStages.empty()) {
        Log::Info("Init the level again please");
        return;
    }
    currentInitBoxDataStage = 0;
}

std::vector<InitBoxData>* BoardSlot::CurrentQueue() {
    return currentInitBoxDataStage ? &initBoxDataStages[*currentInitBoxDataStage].InitBoxDatas : nullptr;
}

}  // namespace Carrowind
