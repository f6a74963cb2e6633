#pragma once

#include <algorithm>
#include <concepts>
#include <memory>
#include <vector>

#include "core/persistence/SerializableScriptableObject.h"
#include "meta/items/ItemModule.h"

/// Every collectible or configurable thing of the meta-game: a data asset with a stable guid and an ordered
/// list of modules. Everything that players store about an item is keyed by its guid.
class ItemSO : public SerializableScriptableObject {
public:
    static void Describe(Engine::Type<ItemSO>& type);

    ItemSO() = default;

    const std::vector<std::shared_ptr<ItemModule>>& ItemModules() const { return m_ItemModules; }

    /// The first module, in list order, that is a T or of a kind derived from it; none without one.
    template <std::derived_from<ItemModule> T>
    std::shared_ptr<T> GetModule() const {
        for (const auto& module : m_ItemModules) {
            if (auto found = std::dynamic_pointer_cast<T>(module)) {
                return found;
            }
        }
        return nullptr;
    }

    template <std::derived_from<ItemModule> T>
    bool TryGetModule(std::shared_ptr<T>& module) const {
        module = GetModule<T>();
        return module != nullptr;
    }

    /// Appends the module unless it is none or a module of its kind is listed already. The module's item is
    /// left as it is.
    template <std::derived_from<ItemModule> T>
    void AddModule(std::shared_ptr<T> module) {
        if (module && !GetModule<T>()) {
            m_ItemModules.push_back(std::move(module));
        }
    }

    /// Takes out this very module object; false when it is not listed.
    template <std::derived_from<ItemModule> T>
    bool RemoveModule(const std::shared_ptr<T>& module) {
        const auto found = std::find(m_ItemModules.begin(), m_ItemModules.end(), module);
        if (!module || found == m_ItemModules.end()) {
            return false;
        }
        m_ItemModules.erase(found);
        return true;
    }

protected:
    void OnEnable() override;

private:
    void CheckModules() const;

    std::vector<std::shared_ptr<ItemModule>> m_ItemModules;
};
