/*
 * Turns a request of cards, packs and offers into a list of sub-packs and steps through it. Unpack
 * fills the list in that order, granting cards and packs while it does so, but leaving offers to
 * GrantRewardOfferPack. StartOpenSubPack then moves the index on and resets the remaining count,
 * and the Current methods derive the sub-pack, group and pack model from those two numbers.
 * StopStateMachine reports the list and hides the presentation.
 */
#include "meta/unpack/OpenPackAnimationSM.h"

#include <algorithm>
#include <string>

#include "core/events/GameEventHandler.h"
#include "engine/base/Log.h"
#include "engine/content/Instantiate.h"
#include "engine/content/Type.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/text/TextGraphic.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/controls/Button.h"
#include "meta/unpack/AbstractPack.h"
#include "meta/unpack/SetShown.h"
#include "meta/unpack/UnpackEventCode.h"
#include "presentation/statemachine/StateSO.h"

using namespace Engine;
using GachaSystem::Core::GachaPack;
using Quenloft::Events::GameEventHandler;

namespace VantorGames::UnpackAnimation {

namespace {

/// The cards that are there. A missing one can be neither granted nor shown, so it is left out.
OpenPackAnimationSM::Cards WithoutMissing(const OpenPackAnimationSM::Cards& cards) {
    OpenPackAnimationSM::Cards present;
    for (const auto& card : cards) {
        if (card) {
            present.push_back(card);
        } else {
            Log::Error("A card to open is missing, and is left out");
        }
    }
    return present;
}

}  // namespace

// The registered names are not always the members' own: "cam" stands for m_Cam. Running state,
// such as the indices and hasBonusCard, is not registered.
void OpenPackAnimationSM::Describe(Type<OpenPackAnimationSM>& type) {
    type.Base<EditableStateMachineController>();
    type.Field("cam", &OpenPackAnimationSM::m_Cam);
    type.Field("light", &OpenPackAnimationSM::m_Light);
    type.Field("presentationRoot", &OpenPackAnimationSM::presentationRoot);
    type.Field("fullScreenBtn", &OpenPackAnimationSM::fullScreenBtn);
    type.Field("skipBtn", &OpenPackAnimationSM::skipBtn);
    type.Field("tapCTA", &OpenPackAnimationSM::tapCTA);
    type.Field("tapToOpenCTA", &OpenPackAnimationSM::tapToOpenCTA);
    type.Field("packNameTxt", &OpenPackAnimationSM::packNameTxt);
    type.Field("freeTxt", &OpenPackAnimationSM::freeTxt);
    type.Field("3dObjectContainer", &OpenPackAnimationSM::m_3dObjectContainer);
    type.Field("nonInteractiveCanvas", &OpenPackAnimationSM::nonInteractiveCanvas);
    type.Field("interactiveCanvas", &OpenPackAnimationSM::interactiveCanvas);
    type.Field("fxCanvas", &OpenPackAnimationSM::fxCanvas);
    type.Field("unpackUICanvasGroup", &OpenPackAnimationSM::unpackUICanvasGroup);
    type.Field("remainingCardAmountText", &OpenPackAnimationSM::remainingCardAmountText);
    type.Field("unpackFTUE_CTA", &OpenPackAnimationSM::unpackFTUE_CTA);
    type.Field("darkenImage", &OpenPackAnimationSM::darkenImage);
    type.Field("lightImage", &OpenPackAnimationSM::lightImage);
    type.Field("titleNewCard", &OpenPackAnimationSM::titleNewCard);
    type.Field("newCardUnlockedTxt", &OpenPackAnimationSM::newCardUnlockedTxt);
}

OpenPackAnimationSM::OpenPackAnimationSM() : subPackInfos(std::make_shared<SubPackInfos>()) {}

void OpenPackAnimationSM::OnWake() {
    // States read the controller from position 0 of this payload.
    const Payload self{Ref(this)};
    for (const Ref<EditableStateMachine::StateSO> state : States()) {
        if (state) {
            state->SetupState(self);
        }
    }
    ShowPresentation(false);
    GameEventHandler::AddActionEvent(UnpackEventCode::OnUnpackStart,
                                     GameEventHandler::ParamListener(this, &OpenPackAnimationSM::Unpack));
}

void OpenPackAnimationSM::OnStart() {
    if (skipBtn) {
        skipBtn->onClick.Add({this, &OpenPackAnimationSM::RaiseSkipButtonClicked});
    }
    if (fullScreenBtn) {
        fullScreenBtn->onClick.Add({this, &OpenPackAnimationSM::RaiseMouseClicked});
    }
}

void OpenPackAnimationSM::OnDestroy() {
    GameEventHandler::RemoveActionEvent(UnpackEventCode::OnUnpackStart,
                                        GameEventHandler::ParamListener(this, &OpenPackAnimationSM::Unpack));
}

void OpenPackAnimationSM::Unpack(const Payload& parameters) {
    // The list is emptied, not replaced, so a listener that kept the one from an earlier
    // OnUnpackDone sees it change here.
    subPackInfos->clear();
    if (const auto cards = parameters.TryGet<Cards>(0)) {
        AddCards(*cards, CardPlace::NonPack, nullptr);
    }
    // Has to be reset before the packs are added, as AddCards only sets it while it is negative.
    // With loose cards at index 0 and two packs after them, it becomes 1.
    firstNormalPackIndex = -1;
    if (const auto packs = parameters.TryGet<Packs>(1)) {
        AddPacks(*packs);
    }
    if (const auto offers = parameters.TryGet<Offers>(2)) {
        AddOffers(*offers);
    }
    // One before the start, so that the first StartOpenSubPack lands on index 0.
    currentPackIndex = -1;

    // With nothing to show, the states would have no sub-pack to work on: the opening is over at once.
    if (subPackInfos->empty()) {
        StopStateMachine();
        return;
    }
    ShowPresentation(true);
    StartStateMachine();
}

void OpenPackAnimationSM::AddCards(const Cards& cards, CardPlace place, std::shared_ptr<GachaPack> pack) {
    const Cards present = WithoutMissing(cards);
    if (present.empty()) {
        return;
    }
    // Granted card by card before grouping, so duplicates count in full and a player who leaves
    // midway has already been given them.
    for (const auto& card : present) {
        card->GrantReward();
    }
    auto info = std::make_shared<SubPackInfo>();
    info->duplicateGachaCardsGroups = GachaSystem::Core::GachaSystemExtension::GroupDuplicate(present);
    // The bonus group comes after the grants and has no card, so it gives nothing here. It still
    // counts as a group to show: three groups of cards make a remaining count of 4, with the bonus
    // last.
    if (place == CardPlace::NormalPack && hasBonusCard) {
        info->duplicateGachaCardsGroups.push_back({0, nullptr, true});
    }
    info->cardPlace = place;
    info->gachaPack = std::move(pack);
    // The size before the push is the index this entry will get. A pack without cards returned
    // earlier, so it is never taken as the first.
    if (place == CardPlace::NormalPack && firstNormalPackIndex < 0) {
        firstNormalPackIndex = static_cast<int>(subPackInfos->size());
    }
    subPackInfos->push_back(std::move(info));
}

void OpenPackAnimationSM::AddPacks(const Packs& packs) {
    for (const auto& pack : packs) {
        if (!pack) {
            // Skipping it keeps what the other packs granted on show.
            Log::Error("A pack to open is missing, and is left out");
            continue;
        }
        AddCards(pack->GenerateCards(), CardPlace::NormalPack, pack);
    }
}

void OpenPackAnimationSM::AddOffers(const Offers& offers) {
    for (const OfferGachaPack& offer : offers) {
        if (!offer.gachaPack) {
            Log::Error("An offered pack is missing, and is left out");
            continue;
        }
        // Generated once and kept in the entry, so the cards granted after the ad are the ones
        // rolled here. Nothing is granted yet, and no bonus group is added.
        const Cards cards = WithoutMissing(offer.gachaPack->GenerateCards());
        if (cards.empty()) {
            continue;
        }
        auto info = std::make_shared<SubPackInfo>();
        info->duplicateGachaCardsGroups = GachaSystem::Core::GachaSystemExtension::GroupDuplicate(cards);
        info->cardPlace = CardPlace::OfferPack;
        info->gachaPack = offer.gachaPack;
        info->offerRVAdsLocation = offer.offerRVAdsLocation;
        subPackInfos->push_back(std::move(info));
    }
}

void OpenPackAnimationSM::StartOpenSubPack() {
    if (IsLastSubPack()) {
        Log::Error("There are no more pack to open");
        return;
    }
    SetShown(packNameTxt, false);
    SetShown(freeTxt, false);
    // PackInstance reuses the model while the template stays the same, so without this two packs
    // in a row with one template would share a model.
    if (packInstance) {
        DestroyNow(packInstance->GetObject());
    }
    ++currentPackIndex;
    // Must follow the index change, since the groups are looked up through it.
    SetRemainingItemAmount(static_cast<int>(CurrentGroupedCards().size()));
}

void OpenPackAnimationSM::GrantRewardOfferPack() {
    // Works on whichever sub-pack is current, and grants again on each call, so call it once per
    // offer. A group of three copies grants its representative three times; a group without a card
    // is skipped.
    for (const Group& group : CurrentGroupedCards()) {
        for (int i = 0; group.representativeCard && i < group.cardsAmount; ++i) {
            group.representativeCard->GrantReward();
        }
    }
}

void OpenPackAnimationSM::StopStateMachine() {
    EditableStateMachineController::StopStateMachine();
    // Passed as a list of const, so listeners can read the entries' order but not add or remove
    // any.
    GameEventHandler::Invoke(UnpackEventCode::OnUnpackDone,
                             {std::shared_ptr<const SubPackInfos>(subPackInfos)});
    ShowPresentation(false);
}

void OpenPackAnimationSM::UpdateRemainCardText() {
    if (remainingCardAmountText) {
        remainingCardAmountText->SetText(std::to_string(remainingItemAmount));
    }
}

// Moves the index only: unlike StartOpenSubPack, it leaves the remaining count and the pack model
// alone.
void OpenPackAnimationSM::SetCurrentSubPackIndex(int value) {
    if (currentPackIndex != value) {
        currentPackIndex = value;
    }
}

std::shared_ptr<SubPackInfo> OpenPackAnimationSM::CurrentSubPackInfo() const {
    const bool isInside = currentPackIndex >= 0 && currentPackIndex < static_cast<int>(subPackInfos->size());
    return isInside ? (*subPackInfos)[currentPackIndex] : nullptr;
}

std::span<const OpenPackAnimationSM::Group> OpenPackAnimationSM::CurrentGroupedCards() const {
    const auto info = CurrentSubPackInfo();
    // The span borrows from the entry in the list, so it must not be kept past the next Unpack,
    // which clears that list.
    return info ? std::span<const Group>(info->duplicateGachaCardsGroups) : std::span<const Group>();
}

int OpenPackAnimationSM::CurrentShowingCardIndex() const {
    // With 5 groups, 5 remaining gives index 0 and 2 remaining gives 3. With none remaining it
    // gives 5, one past the end, which CurrentGroupedCard answers with no group.
    return static_cast<int>(CurrentGroupedCards().size()) - remainingItemAmount;
}

std::optional<OpenPackAnimationSM::Group> OpenPackAnimationSM::CurrentGroupedCard() const {
    const auto groups = CurrentGroupedCards();
    const int index = CurrentShowingCardIndex();
    if (index < 0 || index >= static_cast<int>(groups.size())) {
        return std::nullopt;
    }
    return groups[index];
}

std::shared_ptr<GachaPack> OpenPackAnimationSM::CurrentGachaPack() const {
    const auto info = CurrentSubPackInfo();
    return info ? info->gachaPack : nullptr;
}

Ref<AbstractPack> OpenPackAnimationSM::CurrentPackPrefab() const {
    const auto pack = CurrentGachaPack();
    return pack ? pack->PackPrefab() : nullptr;
}

Ref<AbstractPack> OpenPackAnimationSM::PackInstance() {
    const Ref<AbstractPack> prefab = CurrentPackPrefab();
    if (!prefab) {
        return nullptr;
    }
    // Both checks matter: the template tells whether the model fits this sub-pack, and the
    // instance whether it still exists. Repeated calls thus give successive states the same model.
    if (currentPackPrefabParent == prefab && packInstance) {
        return packInstance;
    }
    currentPackPrefabParent = prefab;
    packInstance = Instantiate(
        prefab, {.parent = m_3dObjectContainer ? m_3dObjectContainer->GetObject() : Ref<SceneObject>()});
    return packInstance;
}

void OpenPackAnimationSM::SetRemainingItemAmount(int value) {
    remainingItemAmount = value;
    UpdateRemainCardText();
}

bool OpenPackAnimationSM::IsLastSubPack() const {
    // The size is cast before subtracting, as an unsigned 0 would wrap. An empty list gives -1, so
    // even the starting index of -1 counts as last.
    return currentPackIndex >= static_cast<int>(subPackInfos->size()) - 1;
}

bool OpenPackAnimationSM::HasOfferSubPack() const {
    return std::ranges::any_of(*subPackInfos, [](const std::shared_ptr<SubPackInfo>& info) {
        return info->cardPlace == CardPlace::OfferPack;
    });
}

void OpenPackAnimationSM::ShowPresentation(bool isShown) const {
    if (presentationRoot) {
        presentationRoot->SetActive(isShown);
    }
}

// The controller has to be set before this and kept until Disable, which removes the listener from
// whichever controller is set then.
void OpenPackAnimationSM::ButtonEvent::Enable() {
    Event::Enable();
    if (controller) {
        ((*controller).*button).Add({this, &ButtonEvent::HandlePress});
    }
}

void OpenPackAnimationSM::ButtonEvent::Disable() {
    Event::Disable();
    if (controller) {
        ((*controller).*button).Remove({this, &ButtonEvent::HandlePress});
    }
}

void OpenPackAnimationSM::ButtonEvent::Fire() {
    // Checked again at the press, so one that arrives while the event is disabled does nothing.
    if (controller && Enabled()) {
        Trigger();
        callback();
    }
}

}  // namespace VantorGames::UnpackAnimation
