#pragma once

#include <concepts>
#include <memory>

#include "engine/object/Object.h"
#include "engine/object/Ref.h"

class ItemSO;

namespace Engine {
template <class T>
class Type;
}

/// One facet of an item: its name, its picture, its unlock state, what it grants. An item lists its modules
/// in the order that look-ups search them.
class ItemModule : public Engine::Record {
public:
    static void Describe(Engine::Type<ItemModule>& type);

    /// The item that lists this module. An item claims its modules when it is enabled, its copies included.
    Engine::Ref<ItemSO> GetItemSO() const { return m_ItemSO; }
    void SetItemSO(Engine::Ref<ItemSO> value) { m_ItemSO = value; }

    /// A new module that belongs to `itemSO` but is not yet listed by it.
    template <std::derived_from<ItemModule> T>
    static std::shared_ptr<T> CreateModule(Engine::Ref<ItemSO> itemSO) {
        auto module = std::make_shared<T>();
        module->m_ItemSO = itemSO;
        return module;
    }

protected:
    ItemModule() = default;

private:
    Engine::Ref<ItemSO> m_ItemSO;
};
