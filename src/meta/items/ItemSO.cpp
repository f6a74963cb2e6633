#include "meta/items/ItemSO.h"

#include "engine/content/Type.h"

void ItemSO::Describe(Engine::Type<ItemSO>& type) {
    type.Base<SerializableScriptableObject>();
    type.Field("itemModules", &ItemSO::m_ItemModules);
    type.Check(&ItemSO::CheckModules);
}

void ItemSO::CheckModules() const {
    for (size_t index = 0; index < m_ItemModules.size(); ++index) {
        if (!m_ItemModules[index]) {
            throw Engine::InvalidField("itemModules", "an item lists no empty module",
                                       static_cast<int>(index));
        }
    }
}

void ItemSO::OnEnable() {
    // A copy's modules are copies too, and must answer for the copy rather than for the original.
    for (const auto& module : m_ItemModules) {
        if (module) {
            module->SetItemSO(Engine::Ref<ItemSO>(this));
        }
    }
}
