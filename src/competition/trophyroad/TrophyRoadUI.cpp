/*
 * Builds the column of arena sections once and then opens and closes it on events. Opening shows
 * the canvas, starts a routine that fills the sections from the previous opening's medals to the
 * present ones, and only then records the present ones in the shared class state. Closing stops
 * that routine and sets every section to its final look. While the road is open it also listens
 * for the start of a pack opening, which closes it and leaves a listener for the end that raises
 * the opened event again.
 */
#include "competition/trophyroad/TrophyRoadUI.h"

#include <algorithm>

#include "competition/trophyroad/TrophyRoadEventCode.h"
#include "competition/trophyroad/TrophyRoadPointerUI.h"
#include "competition/trophyroad/TrophyRoadSO.h"
#include "core/events/GameEventHandler.h"
#include "engine/content/Instantiate.h"
#include "engine/content/Type.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/controls/ScrollView.h"
#include "meta/unpack/UnpackEventCode.h"

using namespace Engine;
using Quenloft::Events::EventCode;
using Quenloft::Events::GameEventHandler;

namespace VantorGames::PvP::TrophyRoad {

namespace {

using Section = TrophyRoadArenaSectionUI;

// Adds or removes a listener by the same path, so that both sides name the same code and handler.
// A code that is not set is skipped.
void Subscribe(const EventCode& code, const GameEventHandler::Listener& listener, bool isSubscribing) {
    const EnumValue value = code.GetEventCode();
    if (!value) {
        return;
    }
    if (isSubscribing) {
        GameEventHandler::AddActionEvent(value, listener);
    } else {
        GameEventHandler::RemoveActionEvent(value, listener);
    }
}

}  // namespace

void TrophyRoadUI::Describe(Type<TrophyRoadUI>& type) {
    type.Field("trophyRoadOpenedEventCode", &TrophyRoadUI::trophyRoadOpenedEventCode);
    type.Field("trophyRoadClosedEventCode", &TrophyRoadUI::trophyRoadClosedEventCode);
    type.Field("unpackStartEventCode", &TrophyRoadUI::unpackStartEventCode);
    type.Field("unpackDoneEventCode", &TrophyRoadUI::unpackDoneEventCode);
    type.Field("trophyRoadSO", &TrophyRoadUI::trophyRoadSO);
    type.Field("canvasGroup", &TrophyRoadUI::canvasGroup);
    type.Field("arenaSectionUIPrefab", &TrophyRoadUI::arenaSectionUIPrefab);
    type.Field("scrollRect", &TrophyRoadUI::scrollRect);
    type.Field("scrollViewContent", &TrophyRoadUI::scrollViewContent);
    type.Field("pointerUI", &TrophyRoadUI::pointerUI);
    type.Operation("HandleOpened", &TrophyRoadUI::HandleOpened);
    type.Operation("HandleClosed", &TrophyRoadUI::HandleClosed);
}

TrophyRoadUI::TrophyRoadUI()
    : trophyRoadOpenedEventCode(EnumValue(TrophyRoadEventCode::OnTrophyRoadOpened)),
      trophyRoadClosedEventCode(EnumValue(TrophyRoadEventCode::OnTrophyRoadClosed)),
      unpackStartEventCode(EnumValue(UnpackEventCode::OnUnpackStart)),
      unpackDoneEventCode(EnumValue(UnpackEventCode::OnUnpackDone)) {}

Ref<RectTransform> TrophyRoadUI::ContentParent() const {
    return scrollViewContent->GetObject()->Parent()->GetRectTransform();
}

// Only these two listeners last as long as the component; the unpack listeners come and go with
// each opening.
void TrophyRoadUI::OnWake() {
    Subscribe(trophyRoadOpenedEventCode, {this, &TrophyRoadUI::HandleOpened}, true);
    Subscribe(trophyRoadClosedEventCode, {this, &TrophyRoadUI::HandleClosed}, true);
}

// Removes all four, since the component may be destroyed while the road is open or while a pack is
// being opened.
void TrophyRoadUI::OnDestroy() {
    Subscribe(trophyRoadOpenedEventCode, {this, &TrophyRoadUI::HandleOpened}, false);
    Subscribe(trophyRoadClosedEventCode, {this, &TrophyRoadUI::HandleClosed}, false);
    Subscribe(unpackStartEventCode, {this, &TrophyRoadUI::HandleUnpackStart}, false);
    Subscribe(unpackDoneEventCode, {this, &TrophyRoadUI::HandleUnpackDone}, false);
}

void TrophyRoadUI::OnStart() {
    StartRoutine(CRStart());
}

Routine TrophyRoadUI::CRStart() {
    co_await NextFrame();
    Setup();
}

void TrophyRoadUI::UpdateLastOpenMedals() {
    classState->lastOpenHighestAchievedMedals = trophyRoadSO->HighestAchievedMedals();
    classState->lastOpenCurrentMedals = trophyRoadSO->CurrentMedals();
}

void TrophyRoadUI::Setup() {
    // The first build of a run shows the medals as they are; later openings animate from there.
    if (classState->firstTimeSetup) {
        UpdateLastOpenMedals();
        classState->firstTimeSetup = false;
    }
    for (const auto& section : trophyRoadSO->ArenaSections()) {
        const Ref<Section> view =
            Instantiate(arenaSectionUIPrefab, {.parent = scrollViewContent->GetObject()});
        // The new view is not in the list yet, so back() is the section before it. After heights
        // of 300 and 500, the third section starts at 800.
        view->SetPosY(sectionUIs.empty() ? 0 : sectionUIs.back()->PosY() + sectionUIs.back()->Height());
        view->Setup(trophyRoadSO, section);
        sectionUIs.push_back(view);
        // Starts the fills at the previous opening's medals and not at the present ones, which
        // leaves the difference for the opening to animate.
        view->UpdateFillsImmediately(classState->lastOpenHighestAchievedMedals,
                                     classState->lastOpenCurrentMedals);
        // The first section whose current fill is not full is where the player stands. When all
        // are full, the last one takes its place below.
        if (!currentSectionUI && !view->IsCurrentFillFull()) {
            currentSectionUI = view;
        }
        view->OnExpand.Add({this, &TrophyRoadUI::HandleSectionExpand});
        view->OnShrink.Add({this, &TrophyRoadUI::HandleSectionShrink});
    }
    if (!currentSectionUI && !sectionUIs.empty()) {
        currentSectionUI = sectionUIs.back();
    }
    if (!sectionUIs.empty()) {
        const float height = sectionUIs.back()->PosY() + sectionUIs.back()->Height();
        scrollViewContent->SetSize(Axis::Vertical, height);
    }
    // As a child of the content, the pointer scrolls along with the sections.
    if (pointerUI) {
        pointerUI->GetObject()->SetParent(scrollViewContent->GetObject());
    }
    // Must be set before the deferred opening is replayed, or HandleOpened would only defer it
    // again.
    isBuilt = true;

    if (isOpeningDeferred) {
        isOpeningDeferred = false;
        HandleOpened();
    }
}

// Hides through the canvas group and leaves the object active. Without blocked raycasts, touches
// go past the hidden road to what lies behind it.
void TrophyRoadUI::SetVisible(bool visible) {
    canvasGroup->SetAlpha(visible ? 1 : 0);
    canvasGroup->SetInteractable(visible);
    canvasGroup->SetBlocksRaycasts(visible);
    isVisible = visible;
}

void TrophyRoadUI::SetInertia(bool hasInertia) {
    if (scrollRect) {
        scrollRect->SetInertia(hasInertia);
    }
}

void TrophyRoadUI::HandleOpened() {
    // A start whose first frame ran long may bring the code before the sections exist.
    if (!isBuilt) {
        isOpeningDeferred = true;
        return;
    }
    // A repeated opened event would otherwise start a second animation and add the unpack listener
    // again.
    if (isVisible) {
        return;
    }
    SetVisible(true);
    Subscribe(unpackStartEventCode, {this, &TrophyRoadUI::HandleUnpackStart}, true);
    ShowUnlocksThatNeedNoFill();

    // Its first step compares with the previous opening's medals, which are taken afterwards.
    StartRoutine(CRPlayUpdatingUIAnimation());
    UpdateLastOpenMedals();
    if (currentSectionUI) {
        // Aims half a viewport beyond the end of the current fill, which puts that end in the
        // middle of the screen. With a section at 800, a fill of 200 and a viewport of 1000, yPos
        // is 1500 and the content moves to -500.
        SnapScrollViewAt(currentSectionUI->PosY() +
                         currentSectionUI->GetFillHeightFromMedals(trophyRoadSO->CurrentMedals()) +
                         0.5f * ContentParent()->Size().y);
    }
    SetInertia(true);
}

void TrophyRoadUI::ShowUnlocksThatNeedNoFill() {
    // The sections are built before the scene's hook unlocks what the medals have reached, and a section
    // whose fills stand still would otherwise show a newly opened arena as locked until the road closes.
    // Those whose fills move open their arena on the way, with confetti.
    const float highest = trophyRoadSO->HighestAchievedMedals();
    const float current = trophyRoadSO->CurrentMedals();
    for (const Ref<Section>& view : sectionUIs) {
        // The routine picks its sections with the same test, so a section is either put right here
        // or animated there.
        if (!view->NeedUpdate(highest, current)) {
            view->UpdateLockedViewsImmediately();
        }
    }
}

// Brings the given height of the content to the far edge of the viewport; the horizontal position
// is kept.
void TrophyRoadUI::SnapScrollViewAt(float yPos) {
    const Vector2 position = scrollViewContent->AnchoredPosition();
    scrollViewContent->SetAnchoredPosition({position.x, ContentParent()->Size().y - yPos});
}

Routine TrophyRoadUI::CRPlayUpdatingUIAnimation() {
    // Input stays off until the fills have come to rest; SetVisible has just turned it on.
    canvasGroup->SetInteractable(false);
    const float highest = trophyRoadSO->HighestAchievedMedals();
    const float current = trophyRoadSO->CurrentMedals();
    std::vector<Ref<Section>> changed;
    std::ranges::copy_if(
        sectionUIs, std::back_inserter(changed),
        [highest, current](const Ref<Section>& view) { return view->NeedUpdate(highest, current); });

    // This comparison has to run before the first co_await, because HandleOpened overwrites the
    // stored medals as soon as the routine yields.
    if (!changed.empty()) {
        // Medals lost empty the fills from the top down.
        if (current < classState->lastOpenCurrentMedals) {
            std::ranges::reverse(changed);
        }
        // Taken after the reversal, so it is the section where the movement ends. If a loss
        // touches the second and third sections, the order becomes third, second, and the second
        // becomes the current one.
        currentSectionUI = changed.back();
        // The sections play one after another, and all highest fills finish before the first
        // current fill moves.
        for (const Ref<Section>& view : changed) {
            co_await view->CRPlayUpdatingHighestAchievedFillAnimation(highest);
        }
        for (const Ref<Section>& view : changed) {
            co_await view->CRPlayUpdatingCurrentFillAnimation(current);
        }
    }

    if (currentSectionUI && pointerUI) {
        pointerUI->SetAnchor(currentSectionUI->PointerAnchor());
        pointerUI->Show(true);
    }
    canvasGroup->SetInteractable(true);
}

void TrophyRoadUI::HandleClosed() {
    if (!isVisible) {
        return;
    }
    // An animation cut short by closing would otherwise leave its section partly filled.
    for (const Ref<Section>& view : sectionUIs) {
        view->UpdateUIImmediately();
    }
    SetVisible(false);
    Subscribe(unpackStartEventCode, {this, &TrophyRoadUI::HandleUnpackStart}, false);
    StopAllRoutines();
    if (pointerUI) {
        pointerUI->Hide();
    }
    for (const Ref<Section>& view : sectionUIs) {
        view->SetExpanding(false);
    }
    // Comes last because HandleSectionShrink turns inertia on, and collapsing the sections above
    // may tell it.
    SetInertia(false);
}

// HandleClosed takes off the start listener but not the one for the end, which is added here to
// bring the road back.
void TrophyRoadUI::HandleUnpackStart() {
    HandleClosed();
    Subscribe(unpackDoneEventCode, {this, &TrophyRoadUI::HandleUnpackDone}, true);
}

void TrophyRoadUI::HandleUnpackDone() {
    if (const EnumValue opened = trophyRoadOpenedEventCode.GetEventCode()) {
        // Goes through the event and not straight to HandleOpened, so that other listeners of the
        // opened code hear of the return too.
        GameEventHandler::Invoke(opened);
    }
    Subscribe(unpackDoneEventCode, {this, &TrophyRoadUI::HandleUnpackDone}, false);
}

// Inertia is turned off first so that leftover scrolling speed does not carry the view away from
// the expanded section. The view then snaps to that section's far end: for one at 800 that is 500
// high, yPos is 1300.
void TrophyRoadUI::HandleSectionExpand(Section::ExpandEventData data) {
    SetInertia(false);
    if (data.sectionUI) {
        SnapScrollViewAt(data.sectionUI->PosY() + data.sectionUI->Height());
    }
}

void TrophyRoadUI::HandleSectionShrink(Section::ShrinkEventData) {
    SetInertia(true);
}

}  // namespace VantorGames::PvP::TrophyRoad
