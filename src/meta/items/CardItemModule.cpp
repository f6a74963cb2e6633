/*
 * Reads and writes the count straight through Preferences under a key made from the item's guid.
 * The module keeps no copy of its own, and listeners run after the new value is stored.
 */
#include "meta/items/CardItemModule.h"

#include "engine/storage/Preferences.h"
#include "meta/items/ItemSO.h"

using namespace Engine;

std::string CardItemModule::SaveKey() const {
    return "CardItemModule_" + GetItemSO()->Guid();
}

int CardItemModule::NumOfCards() const {
    return Preferences::GetInt(SaveKey(), 0);
}

void CardItemModule::SetNumOfCards(int value) {
    Preferences::SetInt(SaveKey(), value);
}

void CardItemModule::UpdateNumOfCards(int numOfCards, bool isNotify) {
    SetNumOfCards(numOfCards);
    if (isNotify) {
        NotifyEventNumOfCardsChanged();
    }
}

void CardItemModule::NotifyEventNumOfCardsChanged() {
    onNumOfCardsChanged.Invoke(*this);
}
