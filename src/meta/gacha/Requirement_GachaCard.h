#pragma once

#include "engine/object/Ref.h"
#include "meta/items/Requirement.h"

class ItemSO;

namespace Engine {
template <class T>
class Type;
}

/// Asks for a number of cards of an item, and takes them.
class Requirement_GachaCard : public Requirement {
public:
    static void Describe(Engine::Type<Requirement_GachaCard>& type);

    Requirement_GachaCard() = default;
    Requirement_GachaCard(int requiredNumOfCards, Engine::Ref<ItemSO> gachaItemSO)
        : m_RequiredNumOfCards(requiredNumOfCards), m_GachaItemSO(gachaItemSO) {}

    int RequiredNumOfCards() const { return m_RequiredNumOfCards; }
    void SetRequiredNumOfCards(int value) { m_RequiredNumOfCards = value; }
    /// 0 for an item without a card module.
    int CurrentNumOfCards() const;
    Engine::Ref<ItemSO> GachaItemSO() const { return m_GachaItemSO; }
    void SetGachaItemSO(Engine::Ref<ItemSO> value) { m_GachaItemSO = value; }

    bool IsMeetRequirement() const override;
    /// Takes the cards, telling the card module's listeners; the count may go below zero.
    void ExecuteRequirement() override;

private:
    int m_RequiredNumOfCards = 0;
    Engine::Ref<ItemSO> m_GachaItemSO;
};
