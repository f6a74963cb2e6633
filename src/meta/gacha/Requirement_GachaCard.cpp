/*
 * Compares an item's card count with a stored threshold and, on execution, writes the remainder
 * back. Both steps go through ItemSOHelper, so no count is kept here.
 */
#include "meta/gacha/Requirement_GachaCard.h"

#include "engine/content/Type.h"
#include "meta/items/ItemSOHelper.h"

void Requirement_GachaCard::Describe(Engine::Type<Requirement_GachaCard>& type) {
    type.Field("requiredNumOfCards", &Requirement_GachaCard::m_RequiredNumOfCards);
    type.Field("gachaItemSO", &Requirement_GachaCard::m_GachaItemSO);
}

int Requirement_GachaCard::CurrentNumOfCards() const {
    return ItemSOHelper::GetNumOfCards(*m_GachaItemSO);
}

bool Requirement_GachaCard::IsMeetRequirement() const {
    return CurrentNumOfCards() >= m_RequiredNumOfCards;
}

void Requirement_GachaCard::ExecuteRequirement() {
    // This passes a new total and not a difference: holding 8 with 5 required passes 3.
    ItemSOHelper::UpdateNumOfCards(*m_GachaItemSO, CurrentNumOfCards() - m_RequiredNumOfCards, true);
}
