/*
 * Keeps an item's new-item flag as an integer preference of 1 or 0 and reports its changes.
 * Reading and writing share SaveKey, which needs the module to be attached to an item.
 */
#include "meta/items/NewItemModule.h"

#include "engine/content/Type.h"
#include "engine/storage/Preferences.h"
#include "meta/items/ItemSO.h"

using namespace Engine;

void NewItemModule::Describe(Type<NewItemModule>& type) {
    type.Base<ItemModule>();
    type.Field("defaultIsNew", &NewItemModule::m_DefaultIsNew);
}

std::string NewItemModule::SaveKey() const {
    // Changing this prefix would orphan the flags already stored on players' devices.
    return "NewItemModule_" + GetItemSO()->Guid();
}

bool NewItemModule::IsNew() const {
    return Preferences::GetInt(SaveKey(), m_DefaultIsNew ? 1 : 0) == 1;
}

void NewItemModule::SetIsNew(bool value) {
    // Read before the write, because IsNew reads the same entry and would afterwards always equal
    // the value.
    const bool wasNew = IsNew();
    Preferences::SetInt(SaveKey(), value ? 1 : 0);
    if (wasNew != value) {
        onNewStateChanged.Invoke(*this);
    }
}
