/*
 * Prices an early opening, takes the payment and opens the pack. Setup aims the button at either a
 * slot or a lone pack, then prices it and reports whether the balance covers it; later balance
 * changes repeat only that report. The price is worked out in UpdateView alone, so during a
 * running unlock it stands still until UpdateView is called again. A click checks and spends that
 * stored price, and only a successful payment leads on to OpenNow.
 */
#include "meta/packdock/PackDockOpenByGemButton.h"

#include <vector>

#include "core/events/GameEventHandler.h"
#include "engine/base/Numbers.h"
#include "engine/content/Type.h"
#include "engine/ui/controls/Button.h"
#include "meta/gacha/GachaPack.h"
#include "meta/packdock/GachaPackDockConfigs.h"
#include "meta/packdock/PackDockManager.h"
#include "meta/unpack/UnpackEventCode.h"
#include "shell/economy/CurrencyManager.h"

using namespace Engine;
using Quenloft::Events::GameEventHandler;

namespace {

CurrencyType SpeedUpCurrency() {
    return GachaPackDockConfigs::Current().SPEED_UP_CONVERT_CURRENCY_TYPE;
}

}  // namespace

void PackDockOpenByGemButton::Describe(Type<PackDockOpenByGemButton>& type) {
    type.Field("onEnoughGem", &PackDockOpenByGemButton::OnEnoughGem);
    type.Field("onNotEnoughGem", &PackDockOpenByGemButton::OnNotEnoughGem);
    type.Field("onEnoughGemClicked", &PackDockOpenByGemButton::OnEnoughGemClicked);
    type.Field("onNotEnoughGemClicked", &PackDockOpenByGemButton::OnNotEnoughGemClicked);
    type.Field("onOpenNow", &PackDockOpenByGemButton::OnOpenNow);
    type.Field("priceToOpen", &PackDockOpenByGemButton::priceToOpen);
    type.Field("priceToOpenFormat", &PackDockOpenByGemButton::priceToOpenFormat);
    type.Field("button", &PackDockOpenByGemButton::button);
    type.Field("resourceLocation", &PackDockOpenByGemButton::resourceLocation);
    type.Field("itemID", &PackDockOpenByGemButton::itemID);
    type.Operation<void, Slot>("Setup", &PackDockOpenByGemButton::Setup);
    type.Operation<void, Pack>("Setup", &PackDockOpenByGemButton::Setup);
    type.Operation("UpdateView", &PackDockOpenByGemButton::UpdateView);
}

void PackDockOpenByGemButton::OnWake() {
    button->onClick.Add({this, &PackDockOpenByGemButton::OnButtonClicked});
    // Kept in a field so that OnDestroy unsubscribes from the same currency object that was
    // subscribed to here.
    gemCurrencySO = CurrencyManager::Instance()->GetCurrencySO(SpeedUpCurrency());
    gemCurrencySO->onValueChanged.Add({this, &PackDockOpenByGemButton::OnGemChanged});
}

void PackDockOpenByGemButton::OnDestroy() {
    if (button) {
        button->onClick.Remove({this, &PackDockOpenByGemButton::OnButtonClicked});
    }
    if (gemCurrencySO) {
        gemCurrencySO->onValueChanged.Remove({this, &PackDockOpenByGemButton::OnGemChanged});
    }
}

void PackDockOpenByGemButton::Setup(Slot slot) {
    gachaPackDockSlot = std::move(slot);
    // Only one target is set at a time, so a pack from an earlier Setup does not linger behind the
    // slot.
    gachaPack = nullptr;
    UpdateView();
    TellAffordability();
}

void PackDockOpenByGemButton::Setup(Pack pack) {
    gachaPack = std::move(pack);
    // Needed for the pack to count at all: UpdateView and OpenNow look at the slot first.
    gachaPackDockSlot = nullptr;
    UpdateView();
    TellAffordability();
}

void PackDockOpenByGemButton::UpdateView() {
    double seconds = 0;
    if (gachaPackDockSlot) {
        // Only a running unlock has a meaningful time left; in another state the noted start says
        // nothing about this pack, so its whole duration is priced.
        const bool isUnlocking = gachaPackDockSlot->State() == GachaPackDockSlotState::Unlocking;
        seconds = isUnlocking ? SpeedUpPrice::SecondsLeft(*gachaPackDockSlot)
                              : gachaPackDockSlot->UnlockedDuration();
    } else if (gachaPack) {
        seconds = gachaPack->UnlockedDuration();
    } else {
        return;
    }
    // Rounded once and stored, so the number shown is the number checked and spent.
    price = RoundToInt(SpeedUpPrice::Units(seconds));
    priceToOpen.SetText(SpeedUpPrice::Text(priceToOpenFormat, price));
}

void PackDockOpenByGemButton::OnGemChanged(Quenloft::Events::ValueDataChanged<float>) {
    TellAffordability();
}

void PackDockOpenByGemButton::OnButtonClicked() {
    if (!IsAffordable()) {
        OnNotEnoughGemClicked.Invoke();
        return;
    }
    // Spend can still refuse after the check above; then nothing opens and neither click event is
    // raised.
    if (CurrencyManager::Instance()->Spend(SpeedUpCurrency(), static_cast<float>(price), resourceLocation,
                                           itemID)) {
        OpenNow();
        OnEnoughGemClicked.Invoke();
    }
}

// Takes no payment itself. A slot's pack only becomes Unlocked and stays in the dock to be opened
// later, while a lone pack goes straight to the unpacking.
void PackDockOpenByGemButton::OpenNow() {
    if (gachaPackDockSlot) {
        PackDockManager::Instance()->UnlockNow(gachaPackDockSlot);
    } else if (gachaPack) {
        GameEventHandler::Invoke(UnpackEventCode::OnUnpackStart,
                                 {nullptr, std::vector<Pack>{gachaPack}, nullptr});
    }
    OnOpenNow.Invoke();
}

bool PackDockOpenByGemButton::IsAffordable() const {
    return CurrencyManager::Instance()->IsAffordable(SpeedUpCurrency(), static_cast<float>(price));
}

void PackDockOpenByGemButton::TellAffordability() {
    if (IsAffordable()) {
        OnEnoughGem.Invoke();
    } else {
        OnNotEnoughGem.Invoke();
    }
}
