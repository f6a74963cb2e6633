/*
 * Resolves a stored guid to an item of the list on first read and then answers from the held item.
 * SetValue writes the preference and passes the item on to the base class, while Clear undoes
 * both.
 */
#include "meta/items/PPrefItemSOVariable.h"

#include "engine/content/Type.h"
#include "engine/storage/Preferences.h"
#include "meta/items/ItemListSO.h"

using namespace Engine;

void PPrefItemSOVariable::Describe(Type<PPrefItemSOVariable>& type) {
    type.Base<ItemSOVariable>();
    type.Field("key", &PPrefItemSOVariable::m_Key);
    type.Field("itemSOList", &PPrefItemSOVariable::m_ItemSOList);
    type.Operation("Clear", &PPrefItemSOVariable::Clear);
}

std::shared_ptr<ItemSO> PPrefItemSOVariable::GetValue() const {
    if (m_RuntimeValue) {
        return m_RuntimeValue;
    }
    if (!m_ItemSOList) {
        return m_InitialValue;
    }

    // A guid that matches no item leaves nothing held, so the initial item is returned and the
    // next call searches again.
    const std::string guid = Preferences::GetString(m_Key, m_InitialValue ? m_InitialValue->Guid() : "");
    for (const std::shared_ptr<ItemSO>& item : *m_ItemSOList) {
        if (item && item->Guid() == guid) {
            m_RuntimeValue = item;
            break;
        }
    }
    return m_RuntimeValue ? m_RuntimeValue : m_InitialValue;
}

void PPrefItemSOVariable::SetValue(std::shared_ptr<ItemSO> value) {
    // The guid has to be read before the pointer is moved from on the next line.
    Preferences::SetString(m_Key, value ? value->Guid() : "");
    ItemSOVariable::SetValue(std::move(value));
}

bool PPrefItemSOVariable::HasKey() const {
    return Preferences::HasKey(m_Key);
}

void PPrefItemSOVariable::Clear() {
    // Deleting the key alone would not be enough, since GetValue prefers the held item to the
    // preference.
    ResetValue();
    Preferences::DeleteKey(m_Key);
}
