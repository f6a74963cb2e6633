/*
 * Supplies the storage behind IBundle, whose typed look-ups are built on Find.
 */
#pragma once

#include <unordered_map>

#include "core/data/IBundle.h"

namespace Quenloft::Events {

/// A bundle over one hash table.
class HashtableBundle : public Engine::Record, public IBundle {
public:
    void Add(const std::string& key, Engine::Value data) override;
    void Remove(const std::string& key) override;
    void ClearAll() override;

protected:
    // Protected, so callers get copies through Get and TryGet, not a pointer into the table.
    const Engine::Value* Find(const std::string& key) const override;

private:
    std::unordered_map<std::string, Engine::Value> m_HashTableEventData;
};

}  // namespace Quenloft::Events
