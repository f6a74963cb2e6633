/*
 * Builds one arena's stretch of the road and moves its two fills. Setup stacks the rows upwards
 * and gives each its medal amount; GetFillHeightFromMedals then reads those rows to turn medals
 * into a height, so it needs Setup to have run. The same mapping serves the immediate updates, the
 * check for outdated fills and the animated routines. Running tweens are kept in a list so that an
 * immediate update can kill them. The side tab's expanding is separate from all this and is
 * reported through two callback lists.
 */
#include "competition/trophyroad/TrophyRoadArenaSectionUI.h"

#include <algorithm>

#include "competition/trophyroad/TrophyRoadArenaBannerUI.h"
#include "competition/trophyroad/TrophyRoadFoundInCardsTabUI.h"
#include "competition/trophyroad/TrophyRoadRewardUI.h"
#include "engine/base/NumberFormat.h"
#include "engine/base/Numbers.h"
#include "engine/content/Instantiate.h"
#include "engine/content/Type.h"
#include "engine/scene/RectTransform.h"
#include "engine/text/TextGraphic.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "meta/arenas/PvPArenaSO.h"
#include "meta/items/ItemSOHelper.h"
#include "shell/ui/ConfettiParticleUI.h"

using namespace Engine;

namespace VantorGames::PvP::TrophyRoad {

namespace {

/// The pause after the confetti of a newly entered arena, before the fill moves on.
constexpr float confettiPauseSeconds = 1;
// Holds for one tween whatever its distance, so a longer climb moves faster.
constexpr float fillSeconds = 1;

}  // namespace

TrophyRoadArenaSectionUI::MilestoneUI::MilestoneUI(Ref<Engine::RectTransform> row) : rectTransform(row) {
    row->GetObject()->SetActive(true);
    requiredAmountText = row->GetObject()->GetComponentInChildren<TextGraphic>(Search::IncludeInactive);
}

float TrophyRoadArenaSectionUI::MilestoneUI::PosY() const {
    return rectTransform->AnchoredPosition().y;
}

void TrophyRoadArenaSectionUI::MilestoneUI::SetPosY(float value) {
    // The row's x is forced to zero, unlike the section's own SetPosY, which keeps x.
    rectTransform->SetAnchoredPosition({0, value});
}

void TrophyRoadArenaSectionUI::MilestoneUI::SetRequiredAmount(float value) {
    requiredAmount = value;
    if (requiredAmountText) {
        requiredAmountText->SetText(FormatNumber(value));
    }
}

void TrophyRoadArenaSectionUI::Fill::Describe(Type<Fill>& type) {
    type.Field("fillImage", &Fill::fillImage);
}

float TrophyRoadArenaSectionUI::Fill::Height() const {
    return RectTransform()->Size().y;
}

// Const because it changes the image's rect and not the Fill itself. A copied Fill therefore moves
// the same bar, which the tweens rely on.
void TrophyRoadArenaSectionUI::Fill::SetHeight(float value) const {
    RectTransform()->SetSize(Axis::Vertical, value);
}

Ref<RectTransform> TrophyRoadArenaSectionUI::Fill::RectTransform() const {
    return fillImage->GetRectTransform();
}

void TrophyRoadArenaSectionUI::Describe(Type<TrophyRoadArenaSectionUI>& type) {
    type.Field("spacing", &TrophyRoadArenaSectionUI::spacing);
    type.Field("rewardUIPrefab", &TrophyRoadArenaSectionUI::rewardUIPrefab);
    type.Field("upcomingContentLabelPrefab", &TrophyRoadArenaSectionUI::upcomingContentLabelPrefab);
    type.Field("bannerUI", &TrophyRoadArenaSectionUI::bannerUI);
    type.Field("milestoneBase", &TrophyRoadArenaSectionUI::milestoneBase);
    type.Field("pointerAnchor", &TrophyRoadArenaSectionUI::pointerAnchor);
    type.Field("fillBackground", &TrophyRoadArenaSectionUI::fillBackground);
    type.Field("currentfill", &TrophyRoadArenaSectionUI::currentfill);
    type.Field("highestAchievedFill", &TrophyRoadArenaSectionUI::highestAchievedFill);
    type.Field("cardsTabUI", &TrophyRoadArenaSectionUI::cardsTabUI);
    type.Field("expandableTab", &TrophyRoadArenaSectionUI::expandableTab);
    type.Field("expandTabWidth", &TrophyRoadArenaSectionUI::expandTabWidth);
    type.Field("shrinkTrigger", &TrophyRoadArenaSectionUI::shrinkTrigger);
    type.Field("darkLayer", &TrophyRoadArenaSectionUI::darkLayer);
    type.Operation("Expand", &TrophyRoadArenaSectionUI::Expand);
    type.Operation("Shrink", &TrophyRoadArenaSectionUI::Shrink);
}

void TrophyRoadArenaSectionUI::OnWake() {
    if (expandableTab) {
        // The authored width is kept before anything expands the tab, since SetExpanding returns
        // to it when shrinking.
        defaultTabWidth = expandableTab->Size().x;
    }
    if (shrinkTrigger) {
        shrinkTrigger->SetEnabled(false);
    }
}

float TrophyRoadArenaSectionUI::PosY() const {
    return GetRectTransform()->AnchoredPosition().y;
}

void TrophyRoadArenaSectionUI::SetPosY(float value) {
    const Ref<RectTransform> rect = GetRectTransform();
    rect->SetAnchoredPosition({rect->AnchoredPosition().x, value});
}

bool TrophyRoadArenaSectionUI::IsCurrentFillFull() const {
    // Reads the bar as it stands now, so it stays false while a tween is still on its way to the
    // top.
    return currentfill.Height() >= Height();
}

// The returned reference points into milestoneUIs, and another AddRow may move the vector's
// elements. Finish with one row before adding the next.
TrophyRoadArenaSectionUI::MilestoneUI& TrophyRoadArenaSectionUI::AddRow(float posY, float requiredAmount) {
    MilestoneUI& row = milestoneUIs.emplace_back(
        Instantiate(milestoneBase, {.parent = milestoneBase->GetObject()->Parent()}));
    row.SetPosY(posY);
    row.SetRequiredAmount(requiredAmount);
    return row;
}

// Rows rise by one spacing at a time. With a spacing of 100 and two milestones, the arena's row
// lies at 100, the milestones at 200 and 300, and the next arena's row at 400, which is also the
// section's height. The neighbouring sections are found by this section's place in the road's list
// and are null at either end.
void TrophyRoadArenaSectionUI::Setup(Ref<TrophyRoadSO> road, std::shared_ptr<ArenaSection> arenaSection) {
    trophyRoadSO = road;
    section = std::move(arenaSection);
    const auto& sections = road->ArenaSections();
    const auto found = std::ranges::find(sections, section);
    lastSection = found != sections.end() && found != sections.begin() ? *std::prev(found) : nullptr;
    nextSection = found != sections.end() && std::next(found) != sections.end() ? *std::next(found) : nullptr;

    float h = spacing;
    bannerUI->Setup(spacing, *section->ArenaSO());

    // The arena's own row shows only its amount: the first arena of the road asks for nothing.
    const MilestoneUI& arenaRow = AddRow(spacing, lastSection ? section->GetRequiredMedals() : 0);
    for (const Ref<SceneObject>& child : arenaRow.rectTransform->GetObject()->Children()) {
        child->SetActive(false);
    }

    const auto& milestones = section->Milestones();
    for (size_t index = 0; index < milestones.size(); ++index) {
        h += spacing;
        MilestoneUI& row = AddRow(h, milestones[index]->RequiredAmount());
        const Ref<SceneObject> place = row.rectTransform->GetObject();
        // A milestone without a reward gets the upcoming-content label only if it is the last of
        // the section; elsewhere its row shows just the amount.
        if (milestones[index]->Reward()) {
            row.rewardUI = Instantiate(rewardUIPrefab, {.parent = place});
            row.rewardUI->Setup(milestones[index]);
        } else if (index + 1 == milestones.size()) {
            Instantiate(upcomingContentLabelPrefab, {.parent = place});
        }
    }

    h += spacing;
    if (nextSection) {
        AddRow(h, nextSection->GetRequiredMedals());
    }
    fillBackground.SetHeight(h);
    // The height has to be stored before SetupCardsTab, which applies it to the section's rect.
    SetHeight(h);

    SetupCardsTab();
    UpdateLockedViewsImmediately();
}

void TrophyRoadArenaSectionUI::SetupCardsTab() {
    // This happens with or without a tab, so an override that skips it leaves the rect unsized.
    GetRectTransform()->SetSize(Axis::Vertical, Height());
    if (cardsTabUI) {
        cardsTabUI->Setup(trophyRoadSO, section, nextSection);
    }
}

// Finds the first row that asks for more than the medals and interpolates from the row below it,
// so the rows' amounts must not fall on the way up. With amounts 0, 50 and 150 at heights 100, 200
// and 300, 75 medals give t = 0.25 and a height of 225. The comparison is strict: 50 medals land
// exactly on 200, and the two amounts interpolated between always differ.
float TrophyRoadArenaSectionUI::GetFillHeightFromMedals(float medals) const {
    const auto upper = std::ranges::find_if(
        milestoneUIs, [medals](const MilestoneUI& row) { return row.RequiredAmount() > medals; });
    // No row asks for more, so the fill takes the full height, even where that lies above the last
    // row.
    if (upper == milestoneUIs.end()) {
        return Height();
    }
    // Fewer medals than the arena itself asks for: the fill rests at the arena's own row, which
    // Setup put at one spacing.
    if (upper == milestoneUIs.begin()) {
        return spacing;
    }
    const MilestoneUI& lower = *std::prev(upper);
    const float t = InverseLerp(lower.RequiredAmount(), upper->RequiredAmount(), medals);
    return lower.PosY() + t * (upper->PosY() - lower.PosY());
}

void TrophyRoadArenaSectionUI::UpdateFillsImmediately(float highestAchievedMedals, float currentMedals) {
    highestAchievedFill.SetHeight(GetFillHeightFromMedals(highestAchievedMedals));
    currentfill.SetHeight(GetFillHeightFromMedals(currentMedals));
}

// Compares with the bars' present heights, so a fill in mid-tween also counts as needing an
// update.
bool TrophyRoadArenaSectionUI::NeedUpdate(float highestAchievedMedals, float currentMedals) const {
    return !Approximately(highestAchievedFill.Height(), GetFillHeightFromMedals(highestAchievedMedals)) ||
           !Approximately(currentfill.Height(), GetFillHeightFromMedals(currentMedals));
}

bool TrophyRoadArenaSectionUI::IsDarkLayerShown() const {
    return darkLayer && darkLayer->IsEnabled();
}

void TrophyRoadArenaSectionUI::UpdateLockedViewsImmediately() {
    const bool isLocked = !section->IsUnlocked();
    if (darkLayer) {
        darkLayer->SetEnabled(isLocked);
    }
    bannerUI->SetLocked(isLocked);
    if (cardsTabUI) {
        cardsTabUI->SetLocked(isLocked);
    }
}

void TrophyRoadArenaSectionUI::UpdateUIImmediately() {
    StopAllRoutines();
    // Tweens are killed before the fills are set, because a living one would go on writing its own
    // heights over them.
    ClearTweens();
    UpdateFillsImmediately(trophyRoadSO->HighestAchievedMedals(), trophyRoadSO->CurrentMedals());
    UpdateLockedViewsImmediately();
    for (const MilestoneUI& row : milestoneUIs) {
        if (row.rewardUI) {
            row.rewardUI->UpdateUIImmediately();
        }
    }
}

// Moves the highest fill in up to two legs, stopping at a passed reward. When the target is not
// above the present height, confetti and reward are left out and the fill just goes to the target.
Routine TrophyRoadArenaSectionUI::CRPlayUpdatingHighestAchievedFillAnimation(float highestAchievedMedals) {
    const float from = highestAchievedFill.Height();
    const float to = GetFillHeightFromMedals(highestAchievedMedals);
    const MilestoneUI* passed = nullptr;
    if (to > from) {
        // A dark layer still shown over an unlocked arena marks it as newly entered. The update
        // below hides the layer, so the next run does not celebrate again.
        if (IsDarkLayerShown() && section->IsUnlocked()) {
            UpdateLockedViewsImmediately();
            if (const auto confetti = VantorGames::UI::ConfettiParticleUI::Instance()) {
                confetti->PlayFX();
            }
            co_await Seconds(confettiPauseSeconds);
        }
        // The row where the fill already stands is left out and one exactly at the target is
        // included: going from 200 to 300 passes the row at 300 but not the one at 200. The lowest
        // such row is taken whether or not it has a reward.
        const auto found = std::ranges::find_if(milestoneUIs, [from, to](const MilestoneUI& row) {
            return from < row.PosY() && row.PosY() <= to;
        });
        passed = found != milestoneUIs.end() ? &*found : nullptr;
    }

    // Only the first rewarded row passed animates; the others are set right when the road next closes.
    if (passed && passed->rewardUI) {
        // Keeps its own Ref across the waits, so nothing after them reads through the pointer into
        // milestoneUIs.
        const Ref<TrophyRoadRewardUI> reward = passed->rewardUI;
        co_await WaitForFillTween(highestAchievedFill, passed->PosY());
        co_await reward->CRPlayUpdatingUIAnimation(reward->UpdateUIAnimDuration());
    }
    // Covers the rest of the way after a reward, or the whole way without one. If the reward's row
    // was the target, this waits a single frame.
    co_await WaitForFillTween(highestAchievedFill, to);
}

Routine TrophyRoadArenaSectionUI::CRPlayUpdatingCurrentFillAnimation(float currentMedals) {
    co_await WaitForFillTween(currentfill, GetFillHeightFromMedals(currentMedals));
}

// The Fill is taken by value because the routine outlives the call that started it. A bar already
// at its target still waits one frame, so awaiting this always suspends.
Routine TrophyRoadArenaSectionUI::WaitForFillTween(Fill fill, float target) {
    if (Approximately(fill.Height(), target)) {
        co_await NextFrame();
        co_return;
    }
    const Tween tween = FillTween(fill, target);
    // Kept for ClearTweens; finished tweens stay in the list until that runs.
    tweens.push_back(tween);
    co_await tween.Finished();
}

Tween TrophyRoadArenaSectionUI::FillTween(const Fill& fill, float target) const {
    // Both lambdas hold a copy of the Fill, since the tween goes on after this reference is gone.
    return Tweens::To(
        fill.fillImage, [fill] { return fill.Height(); }, [fill](float value) { fill.SetHeight(value); },
        target, fillSeconds);
}

void TrophyRoadArenaSectionUI::ClearTweens() {
    for (const Tween& tween : tweens) {
        tween.Kill();
    }
    tweens.clear();
}

void TrophyRoadArenaSectionUI::SetExpanding(bool shouldExpand) {
    if (shouldExpand == isExpanding) {
        return;
    }
    if (expandableTab) {
        expandableTab->SetSize(Axis::Horizontal, shouldExpand ? expandTabWidth : defaultTabWidth);
    }
    if (shrinkTrigger) {
        shrinkTrigger->SetEnabled(shouldExpand);
    }
    if (cardsTabUI) {
        cardsTabUI->SetExpanding(shouldExpand);
    }
    // The state is set before the callbacks run, so a listener that asks for the same state again
    // returns at once instead of recursing.
    isExpanding = shouldExpand;
    if (shouldExpand) {
        OnExpand.Invoke({this});
    } else {
        OnShrink.Invoke({this});
    }
}

}  // namespace VantorGames::PvP::TrophyRoad
