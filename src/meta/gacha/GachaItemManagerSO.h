/*
 * Turns the change callbacks of many items' modules into game events. On enable the manager adds
 * its listeners to the card, level and new badge modules of the items it holds, and on disable it
 * removes them. A change then runs from the module's callback list to an On method, which packs
 * the payload, and through a Notify method to Raise, which invokes the event under the code set in
 * the asset. The update and upgrade calls go straight to ItemSOHelper and raise no event here
 * themselves.
 */
#pragma once

#include <concepts>

#include "core/events/GameEventHandler.h"
#include "engine/content/Type.h"
#include "meta/gacha/GachaItemSO.h"
#include "meta/items/CardItemModule.h"
#include "meta/items/ItemManagerSO.h"
#include "meta/items/ItemSOHelper.h"
#include "meta/items/NewItemModule.h"
#include "meta/items/UpgradableItemModule.h"

/// The manager of one family of gacha items. It follows the cards, levels and new badges of all its items
/// and tells each change under a code of the asset's, so that a view can follow the whole family at once.
template <std::derived_from<GachaItemSO> T>
class GachaItemManagerSO : public ItemManagerSO<T> {
public:
    static void Describe(Engine::Type<GachaItemManagerSO>& type) {
        // The template keyword is needed because the type of the argument depends on T; without it
        // the angle bracket would be read as a comparison.
        type.template Base<ItemManagerSO<T>>();
        type.Field("itemCardChangedEventCode", &GachaItemManagerSO::m_ItemCardChangedEventCode);
        type.Field("itemUpgradedEventCode", &GachaItemManagerSO::m_ItemUpgradedEventCode);
        type.Field("itemNewStateChangedEventCode", &GachaItemManagerSO::m_ItemNewStateChangedEventCode);
    }

    virtual Quenloft::Events::EventCode ItemCardChangedEventCode() const {
        return m_ItemCardChangedEventCode;
    }
    virtual Quenloft::Events::EventCode ItemUpgradedEventCode() const { return m_ItemUpgradedEventCode; }
    virtual Quenloft::Events::EventCode ItemNewStateChangedEventCode() const {
        return m_ItemNewStateChangedEventCode;
    }

    virtual void UpdateItemCard(const T& item, int numOfCards, bool isNotify) {
        ItemSOHelper::UpdateNumOfCards(item, numOfCards, isNotify);
    }

    virtual bool TryUpgradeItem(const T& item, bool isNotify) {
        return ItemSOHelper::TryUpgrade(item, isNotify);
    }

protected:
    void OnEnable() override {
        ItemManagerSO<T>::OnEnable();
        // Items() comes from a base that depends on T, so it is found only through this.
        for (const auto& item : *this->Items()) {
            Follow(item, true);
        }
    }

    void OnDisable() override {
        ItemManagerSO<T>::OnDisable();
        // Walks the list as it is now, so it must hold the same items as at enable for each
        // listener to be taken off again.
        for (const auto& item : *this->Items()) {
            Follow(item, false);
        }
    }

    // An unset code drops the change; the modules' own listeners have heard it already.
    virtual void NotifyEventItemCardChanged(const Engine::Payload& eventData) {
        Raise(m_ItemCardChangedEventCode, eventData);
    }
    virtual void NotifyEventItemUpgraded(const Engine::Payload& eventData) {
        Raise(m_ItemUpgradedEventCode, eventData);
    }
    virtual void NotifyEventItemNewStateChanged(const Engine::Payload& eventData) {
        Raise(m_ItemNewStateChangedEventCode, eventData);
    }

    // Each tells [manager, item, the value after the change].
    virtual void OnItemCardChanged(CardItemModule& module) {
        // When a count goes from 4 to 5 the third value is 5; the old count is not sent.
        NotifyEventItemCardChanged({this, module.GetItemSO(), module.NumOfCards()});
    }
    virtual void OnItemUpgradeLevelChanged(UpgradableItemModule& module) {
        NotifyEventItemUpgraded({this, module.GetItemSO(), module.UpgradeLevel()});
    }
    virtual void OnItemNewStateChanged(NewItemModule& module) {
        NotifyEventItemNewStateChanged({this, module.GetItemSO(), module.IsNew()});
    }

private:
    // Adds or removes the manager's listeners on one item. Each module is optional: an item
    // without levels, for example, is still followed for its cards and its badge.
    void Follow(const std::shared_ptr<ItemSO>& item, bool isFollowing) {
        using Self = GachaItemManagerSO;
        if (!item) {
            return;
        }
        if (const auto cards = item->GetModule<CardItemModule>()) {
            // Adding and removing build the listener from the same object and method, so that
            // Remove can match what Add put in. The methods are virtual, so an override in a
            // derived manager is the one that hears the change.
            Watch(cards->onNumOfCardsChanged,
                  Engine::Listener<CardItemModule&>(this, &Self::OnItemCardChanged), isFollowing);
        }
        if (const auto levels = item->GetModule<UpgradableItemModule>()) {
            Watch(levels->onUpgradeLevelChanged,
                  Engine::Listener<UpgradableItemModule&>(this, &Self::OnItemUpgradeLevelChanged),
                  isFollowing);
        }
        if (const auto badge = item->GetModule<NewItemModule>()) {
            Watch(badge->onNewStateChanged,
                  Engine::Listener<NewItemModule&>(this, &Self::OnItemNewStateChanged), isFollowing);
        }
    }

    // Module is deduced from both the list and the listener, so a listener for one kind of module
    // cannot be put on the list of another.
    template <class Module>
    static void Watch(Engine::CallbackList<Module&>& list, const Engine::Listener<Module&>& listener,
                      bool isFollowing) {
        if (isFollowing) {
            list.Add(listener);
        } else {
            list.Remove(listener);
        }
    }

    static void Raise(const Quenloft::Events::EventCode& field, const Engine::Payload& eventData) {
        // A field without an event code converts to false here, and the handler is not called at
        // all.
        if (const Engine::EnumValue code = field.GetEventCode()) {
            Quenloft::Events::GameEventHandler::Invoke(code, eventData);
        }
    }

    // The Notify methods read these fields directly, so overriding a code getter does not alter
    // the code that is raised.
    Quenloft::Events::EventCode m_ItemCardChangedEventCode;
    Quenloft::Events::EventCode m_ItemUpgradedEventCode;
    Quenloft::Events::EventCode m_ItemNewStateChangedEventCode;
};

/// The characters that packs drop.
class CharacterManagerSO : public GachaItemManagerSO<GachaItemSO> {};

/// The pieces of gear that packs drop.
class GearManagerSO : public GachaItemManagerSO<GachaItemSO> {};
