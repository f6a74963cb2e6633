/*
 * Carries milestones from locked to unlocked to claimed, and works out how far the medals have
 * come between arenas. Load pairs the milestones, counted across all sections, with the saved
 * records and hooks each record to its milestone's OnClaimed. TryUnlockMilestones then moves the
 * flags forward as the highest medals rise, and a claim runs through the unpack event, SetClaimed
 * and Save, in that order. A milestone reaches the road only through references that Load sets, so
 * a claim made before Load is not stored. The progress and count methods only read this state.
 */
#include "competition/trophyroad/TrophyRoadSO.h"

#include <algorithm>

#include "competition/trophyroad/CurrentHighestArenaVariable.h"
#include "competition/trophyroad/HighestAchievedPPrefFloatTracker.h"
#include "core/events/GameEventHandler.h"
#include "engine/base/Numbers.h"
#include "engine/content/Type.h"
#include "meta/arenas/PvPArenaSO.h"
#include "meta/gacha/GachaCardGenerator.h"
#include "meta/gacha/GachaCard_Currency.h"
#include "meta/items/ItemSOHelper.h"
#include "meta/items/Requirement_Currency.h"
#include "meta/shop/ShopProductSO.h"
#include "meta/unpack/UnpackEventCode.h"

using namespace Engine;
using GachaSystem::Core::GachaCard_Currency;
using GachaSystem::Core::GachaCardGenerator;
using Quenloft::Events::GameEventHandler;

namespace VantorGames::PvP::TrophyRoad {

// Only the amount and the reward are described as fields; the two flags are runtime state that
// Load and the claim methods set.
void TrophyRoadSO::Milestone::Describe(Type<Milestone>& type) {
    type.Field("requiredAmount", &Milestone::requiredAmount);
    type.Field("reward", &Milestone::reward);
}

// Does not compare with the old value, so setting true twice tells OnUnlocked twice; false is
// silent.
void TrophyRoadSO::Milestone::SetUnlocked(bool value) {
    unlocked = value;
    if (value) {
        OnUnlocked.Invoke();
    }
}

// OnClaimed is how a claim reaches the saved record: Load adds the record's MarkClaimed as a
// listener. Setting false tells nobody.
void TrophyRoadSO::Milestone::SetClaimed(bool value) {
    claimed = value;
    if (value) {
        OnClaimed.Invoke();
    }
}

// The bound is inclusive: with 50 required, 49 leaves the milestone locked and 50 unlocks it. A
// second call with 60 returns false, so the result reports the change and not the state. Without
// notify the flag changes silently.
bool TrophyRoadSO::Milestone::TryUnlock(float currentAmount, bool notify) {
    if (claimed || unlocked) {
        return false;
    }
    unlocked = currentAmount >= requiredAmount;
    if (unlocked && notify) {
        OnUnlocked.Invoke();
    }
    return unlocked;
}

// The same test as TryUnlock, but it leaves the flag alone and tells no listener.
bool TrophyRoadSO::Milestone::IsUnlockable(float currentAmount) const {
    return !claimed && !unlocked && currentAmount >= requiredAmount;
}

std::optional<TrophyRoadSO::Cards> TrophyRoadSO::Milestone::GetCards() const {
    const Ref<GachaCardGenerator> generator = GachaCardGenerator::Instance();
    if (!reward || !generator) {
        return std::nullopt;
    }
    return generator->Generate(reward);
}

bool TrophyRoadSO::Milestone::TryClaim() {
    return TryClaimCards(GetCards());
}

// Takes the list from the caller, so that cards already shown to the player can be the ones
// granted; TryClaim passes a new list instead. The three refusals come before any side effect.
bool TrophyRoadSO::Milestone::TryClaimCards(const std::optional<Cards>& cards) {
    if (!unlocked || claimed || !cards) {
        return false;
    }
    const std::shared_ptr<IResourceLocationProvider> provider = resourceLocationProvider.Share();
    // Currency cards must know where to book their amount before the raise below, because they are
    // granted inside it. Other kinds of card pass through unchanged.
    for (const auto& card : *cards) {
        if (const auto currencyCard = std::dynamic_pointer_cast<GachaCard_Currency>(card)) {
            currencyCard->SetResourceLocationProvider(provider);
        }
    }

    // The pack opening grants and shows the cards inside this raise, before the milestone reads as claimed.
    GameEventHandler::Invoke(UnpackEventCode::OnUnpackStart, {*cards, Value(), Value()});
    // Must come before the save, since its listener sets the flag in the record that Save writes.
    SetClaimed(true);
    // What the cards granted is stored with this frame's preferences: were the claim kept only until the
    // next pause, a game that is killed before then would offer it again.
    if (road) {
        Guarded([road = road] { road->Save(); });
    }
    return true;
}

// Listeners hear of a claim restored from the record just as of a new one. The caller adds the new
// record's own listener afterwards, so this call need not mark a record that already says claimed.
void TrophyRoadSO::Milestone::BindSavedState(const std::shared_ptr<MilestoneState>& state) {
    // A load before this one bound the record that it read: a claim now must reach the one in use.
    OnClaimed.Remove({boundState, &MilestoneState::MarkClaimed});
    boundState = state;
    claimed = state->claimed;
    if (claimed) {
        OnClaimed.Invoke();
    }
}

void TrophyRoadSO::ArenaSection::Describe(Type<ArenaSection>& type) {
    type.Field("arenaSO", &ArenaSection::arenaSO);
    type.Field("milestones", &ArenaSection::milestones);
}

// Dereferences the arena without a test and so relies on the rule that CheckSections enforces.
bool TrophyRoadSO::ArenaSection::IsUnlocked() const {
    return ItemSOHelper::IsUnlocked(*arenaSO);
}

// The filter accepts only a requirement in medals, so one in another currency is passed over. An
// arena without a medal rule counts as 0, which makes it the low end of the scale in
// TryGetArenaProgressValues.
float TrophyRoadSO::ArenaSection::GetRequiredMedals() const {
    std::shared_ptr<Requirement_Currency> requirement;
    const bool found = ItemSOHelper::TryGetUnlockRequirement<Requirement_Currency>(
        *arenaSO, requirement,
        [](const Requirement_Currency& leaf) { return leaf.GetCurrencyType() == CurrencyType::Medal; });
    return found ? requirement->RequiredAmountOfCurrency() : 0;
}

void TrophyRoadSO::Describe(Type<TrophyRoadSO>& type) {
    type.Base<SavedDataSO<>>();
    type.Field("currentChosenArenaVariable", &TrophyRoadSO::currentChosenArenaVariable);
    type.Field("currentHighestArenaVariable", &TrophyRoadSO::currentHighestArenaVariable);
    type.Field("currentMedals", &TrophyRoadSO::currentMedals);
    type.Field("highestAchievedMedals", &TrophyRoadSO::highestAchievedMedals);
    type.Field("arenaSections", &TrophyRoadSO::arenaSections);
    type.Field("resourceLocation", &TrophyRoadSO::resourceLocation);
    type.Field("resourceItemId", &TrophyRoadSO::resourceItemId);
    type.Property("CurrentMedals", &TrophyRoadSO::CurrentMedals);
    type.Property("HighestAchievedMedals", &TrophyRoadSO::HighestAchievedMedals);
    type.Operation("TryUnlockingArenas", &TrophyRoadSO::TryUnlockingArenas);
    type.Check(&TrophyRoadSO::CheckSections);
}

// The other methods dereference sections, arenas and milestones without testing them, so a null
// entry is rejected here with an exception that names the field.
void TrophyRoadSO::CheckSections() const {
    for (const auto& section : arenaSections) {
        if (!section || !section->ArenaSO()) {
            throw InvalidField("arenaSections", "every section of the road needs an arena");
        }
        if (std::ranges::count(section->Milestones(), nullptr) > 0) {
            throw InvalidField("arenaSections", "a section lists a milestone that is none");
        }
    }
}

// Can run more than once: BindSavedState takes the former record's listener off before the new one
// is added, so listeners do not pile up.
void TrophyRoadSO::Load() {
    SavedDataSO::Load();
    auto& states = m_Data->milestoneStates;
    // Runs on across sections. With 2 milestones in the first section and 3 in the second, the
    // second section starts at record 2. Claims therefore belong to positions: a milestone
    // inserted in the middle would take over the claim of the one it pushes back, while one added
    // at the end gets a new record.
    size_t index = 0;
    for (const auto& section : arenaSections) {
        for (const auto& milestone : section->Milestones()) {
            milestone->unlocked = !milestone->claimed && HighestAchievedMedals() >= milestone->requiredAmount;
            // The road may have gained milestones since the record was saved.
            if (index >= states.size()) {
                states.push_back(std::make_shared<MilestoneState>());
            } else if (!states[index]) {
                states[index] = std::make_shared<MilestoneState>();
            }
            milestone->BindSavedState(states[index]);
            milestone->resourceLocationProvider = this;
            milestone->road = this;
            milestone->OnClaimed.Add({states[index], &MilestoneState::MarkClaimed});
            ++index;
        }
    }
}

// Each milestone gets its own object, because MarkClaimed on a shared one would claim several
// milestones at once. The order matches the index that Load counts.
std::shared_ptr<TrophyRoadSavedData> TrophyRoadSO::DefaultData() {
    auto data = std::make_shared<TrophyRoadSavedData>();
    for (const auto& section : arenaSections) {
        for (size_t count = 0; count < section->Milestones().size(); ++count) {
            data->milestoneStates.push_back(std::make_shared<MilestoneState>());
        }
    }
    return data;
}

float TrophyRoadSO::CurrentMedals() const {
    return currentMedals ? currentMedals->GetValue() : 0;
}

float TrophyRoadSO::HighestAchievedMedals() const {
    return highestAchievedMedals ? highestAchievedMedals->GetValue() : 0;
}

void TrophyRoadSO::TryUnlockingArenas() {
    for (const auto& section : arenaSections) {
        ItemSOHelper::TryUnlockItem(*section->ArenaSO(), true, true);
    }
    // Read after the loop, so that a highest-arena variable which follows the unlocks already
    // counts those just made. With either variable unset the chosen arena stays as it is.
    if (currentChosenArenaVariable && currentHighestArenaVariable) {
        currentChosenArenaVariable->SetValue(currentHighestArenaVariable->GetValue());
    }
}

bool TrophyRoadSO::TryUnlockMilestones(bool notify) {
    // Unlocked before its record is read, a milestone that was claimed would be claimed and granted again.
    if (!IsLoaded()) {
        Load();
    }
    bool isAnyUnlocked = false;
    for (const auto& section : arenaSections) {
        for (const auto& milestone : section->Milestones()) {
            // TryUnlock stands left of the || on purpose: the other way round, the first success
            // would short-circuit the rest and leave later milestones locked.
            isAnyUnlocked = milestone->TryUnlock(HighestAchievedMedals(), notify) || isAnyUnlocked;
        }
    }
    return isAnyUnlocked;
}

bool TrophyRoadSO::TryGetArenaProgressValues(Ref<PvPArenaSO> arena, float& currentValue,
                                             float& highestAchievedValue) const {
    currentValue = 0;
    highestAchievedValue = 0;
    const auto found = std::ranges::find_if(
        arenaSections,
        [arena](const std::shared_ptr<ArenaSection>& section) { return section->ArenaSO() == arena; });
    // The end test has to precede std::next, which must not be applied to the end iterator. The
    // last arena is refused because it has no next requirement to measure against.
    if (!arena || found == arenaSections.end() || std::next(found) == arenaSections.end()) {
        return false;
    }
    const float low = (*found)->GetRequiredMedals();
    const float high = (*std::next(found))->GetRequiredMedals();
    // With arenas at 100 and 300 medals, 150 current medals give 0.25 and a highest of 250 gives
    // 0.75.
    currentValue = InverseLerp(low, high, CurrentMedals());
    highestAchievedValue = InverseLerp(low, high, HighestAchievedMedals());
    return true;
}

// An unset variable becomes a null arena, which the called method answers with false and two
// zeros.
bool TrophyRoadSO::TryGetHighestArenaProgressValues(float& currentValue, float& highestAchievedValue) const {
    const Ref<PvPArenaSO> highest =
        currentHighestArenaVariable ? currentHighestArenaVariable->GetValue() : nullptr;
    return TryGetArenaProgressValues(highest, currentValue, highestAchievedValue);
}

int TrophyRoadSO::GetClaimableCount() const {
    int count = 0;
    for (const auto& section : arenaSections) {
        count += static_cast<int>(std::ranges::count_if(section->Milestones(), [](const auto& milestone) {
            // A claim leaves unlocked set, so claimed has to be tested as well.
            return milestone->reward && milestone->unlocked && !milestone->claimed;
        }));
    }
    return count;
}

bool TrophyRoadSO::ExistsUnlockable() const {
    return std::ranges::any_of(arenaSections, [this](const std::shared_ptr<ArenaSection>& section) {
        return std::ranges::any_of(section->Milestones(), [this](const auto& milestone) {
            return milestone->IsUnlockable(HighestAchievedMedals());
        });
    });
}

float TrophyRoadSO::GetArenaRequiredAmount(const ArenaSection& section) const {
    return section.GetRequiredMedals();
}

}  // namespace VantorGames::PvP::TrophyRoad
