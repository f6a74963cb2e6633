#pragma once

#include <string>

#include "engine/object/Ref.h"
#include "meta/items/ItemSOVariable.h"

class ItemListSO;

/// An item kept in the player's preferences by its guid, found again in a list of items. The item found is
/// kept for the rest of the run.
class PPrefItemSOVariable : public ItemSOVariable {
public:
    static void Describe(Engine::Type<PPrefItemSOVariable>& type);

    /// The item found by the stored guid (or by the initial item's, while nothing is stored), else the
    /// initial item.
    std::shared_ptr<ItemSO> GetValue() const override;
    /// Stores the guid at once, an empty text for none, and tells the listeners if the item differs from
    /// the one held.
    void SetValue(std::shared_ptr<ItemSO> value) override;

    // The variable starts empty and finds its item when first read.
    void OnBeforeSerialize() override {}
    void OnAfterDeserialize() override {}

    virtual bool HasKey() const;
    virtual std::string Key() const { return m_Key; }
    /// Back to the initial item without telling anyone, and the stored guid forgotten.
    virtual void Clear();

private:
    std::string m_Key;
    Engine::Ref<ItemListSO> m_ItemSOList;
};
