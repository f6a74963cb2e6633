/*
 * Turns two level events into the stage row. The start event rebuilds the nodes and resets the
 * bar; the update event moves the bar to the new stage, lights that node when the fill arrives and
 * plays the banner. Both handlers work on the same list of nodes, so a start has to come before
 * the updates that refer to its row.
 */
#include "puzzle/ui/StageUI.h"

#include "core/events/GameEventHandler.h"
#include "engine/base/Log.h"
#include "engine/content/Instantiate.h"
#include "engine/content/Type.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTweens.h"
#include "puzzle/PuzzleEventCodes.h"
#include "puzzle/ui/StageNodeUI.h"

using namespace Engine;
using Quenloft::Events::GameEventHandler;

namespace Carrowind {
namespace {

constexpr float fillSeconds = 0.5f;
constexpr float bannerGrowSeconds = 0.5f;
constexpr float bannerHoldSeconds = 0.25f;
constexpr float bannerShrinkSeconds = 0.5f;

}  // namespace

void StageUI::Describe(Type<StageUI>& type) {
    type.Field("container", &StageUI::container);
    type.Field("nodePrefab", &StageUI::nodePrefab);
    type.Field("progressBar", &StageUI::progressBar);
    type.Field("nodes", &StageUI::nodes);
    type.Field("nextStageText", &StageUI::nextStageText);
}

void StageUI::OnWake() {
    GameEventHandler::AddActionEvent(CW_LevelControllerEventCode::OnStartLevel,
                                     {this, &StageUI::HandleOnStageInit});
    GameEventHandler::AddActionEvent(CW_LevelControllerEventCode::OnUpdateStage,
                                     {this, &StageUI::HandleOnStageUpdate});
}

// Each removal repeats the code and handler of its Add in OnWake. A subscription added there has
// to be removed here too, or the event would still point at a destroyed component.
void StageUI::OnDestroy() {
    GameEventHandler::RemoveActionEvent(CW_LevelControllerEventCode::OnStartLevel,
                                        {this, &StageUI::HandleOnStageInit});
    GameEventHandler::RemoveActionEvent(CW_LevelControllerEventCode::OnUpdateStage,
                                        {this, &StageUI::HandleOnStageUpdate});
}

void StageUI::HandleOnStageInit(const Payload& payload) {
    const std::optional<int> stageCount = payload.TryGet<int>(0);
    if (!stageCount) {
        Log::Error("Require max stage");
        return;
    }

    // The old row goes first, since the loop below appends and node indices must match stage
    // numbers from 0.
    ClearNodes();
    for (int stage = 0; stage < *stageCount; ++stage) {
        nodes.push_back(Instantiate(nodePrefab, {.parent = container->GetObject()}));
    }

    // A fill still moving from the level before would otherwise carry on over the new row.
    Tweens::Kill(progressBar);
    // A level of one stage has no second dot for the bar to lead to, so the bar is hidden. It is
    // set on every start because the level before may have hidden it.
    progressBar->GetObject()->SetActive(nodes.size() != 1);
    progressBar->SetFillAmount(1);
    if (!nodes.empty()) {
        nodes.front()->EnableNode();
    }
}

void StageUI::HandleOnStageUpdate(const Payload& payload) {
    const std::optional<int> currentStage = payload.TryGet<int>(0);
    if (!currentStage) {
        Log::Error("Require current stage");
        return;
    }

    const int stage = *currentStage;
    const int nodeCount = static_cast<int>(nodes.size());
    // Stages count from 0, so a row of 4 nodes ends at stage 3. An update for stage 4 stops here,
    // before the index below and without a banner.
    if (stage >= nodeCount) {
        return;
    }

    // With 4 nodes, stages 0, 1, 2 and 3 give fills of 1, about 0.67, about 0.33 and 0. A row of
    // one node never divides by zero: stage 0 takes the constant 1 and stage 1 has already
    // returned.
    const float targetFill =
        stage <= 0 ? 1 : 1 - static_cast<float>(stage) / static_cast<float>(nodeCount - 1);
    // Stage 0 straight after a start finds the bar at 1 already. No tween runs then, its node is
    // lit from the start, and the banner alone plays.
    if (progressBar->FillAmount() != targetFill) {
        // The callback holds the node itself and not its index, because by the time it runs the
        // list may hold the next level's row.
        const Ref<StageNodeUI> node = nodes[stage];
        Tweens::FillAmount(progressBar, targetFill, fillSeconds).OnComplete({this, [node] {
                                                                                 // A new level may have taken
                                                                                 // the row down meanwhile.
                                                                                 if (node) {
                                                                                     node->EnableNode();
                                                                                 }
                                                                             }});
    }
    ShowNextStageBanner();
}

void StageUI::ClearNodes() {
    for (const Ref<StageNodeUI> node : nodes) {
        if (node) {
            DestroyNow(node->GetObject());
        }
    }
    nodes.clear();
}

void StageUI::ShowNextStageBanner() {
    // A banner still playing is dropped, so two sequences never scale the text at once. A full run
    // takes 0.5 + 0.25 + 0.5 = 1.25 seconds.
    Tweens::Kill(nextStageText);
    Tweens::Sequence(nextStageText)
        .Append(Tweens::Scale(nextStageText, 1, bannerGrowSeconds).SetEase(Ease::OutBack))
        .AppendInterval(bannerHoldSeconds)
        .Append(Tweens::Scale(nextStageText, 0, bannerShrinkSeconds).SetEase(Ease::InBack));
}

}  // namespace Carrowind
