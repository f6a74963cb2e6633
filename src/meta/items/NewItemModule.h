#pragma once

#include <string>

#include "engine/object/CallbackList.h"
#include "meta/items/ItemModule.h"

/// Whether the item still wears its new-item badge, kept in the player's preferences by the item's guid.
class NewItemModule : public ItemModule {
public:
    static void Describe(Engine::Type<NewItemModule>& type);

    /// Only a stored 1 reads as new; without an entry, the authored default.
    virtual bool IsNew() const;
    /// Always writes; tells the listeners only when the badge changed.
    virtual void SetIsNew(bool value);

    Engine::CallbackList<NewItemModule&> onNewStateChanged;

private:
    std::string SaveKey() const;

    bool m_DefaultIsNew = false;
};
