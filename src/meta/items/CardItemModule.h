#pragma once

#include <string>

#include "engine/object/CallbackList.h"
#include "meta/items/ItemModule.h"

/// How many cards of the item the player holds, kept in the player's preferences by the item's guid.
class CardItemModule : public ItemModule {
public:
    /// 0 until something is stored.
    virtual int NumOfCards() const;
    /// Stores any count, below zero too.
    virtual void UpdateNumOfCards(int numOfCards, bool isNotify);

    Engine::CallbackList<CardItemModule&> onNumOfCardsChanged;

protected:
    virtual void SetNumOfCards(int value);
    void NotifyEventNumOfCardsChanged();

private:
    std::string SaveKey() const;
};
