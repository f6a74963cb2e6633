/*
 * Keeps a bundle's values in a hash table, which the inherited look-ups reach through Find.
 */
#include "core/data/HashtableBundle.h"

using namespace Engine;

namespace Quenloft::Events {

void HashtableBundle::Add(const std::string& key, Value data) {
    m_HashTableEventData.insert_or_assign(key, std::move(data));
}

void HashtableBundle::Remove(const std::string& key) {
    m_HashTableEventData.erase(key);
}

void HashtableBundle::ClearAll() {
    m_HashTableEventData.clear();
}

// The pointer outlives additions of other keys, but not the removal of its own key or ClearAll.
const Value* HashtableBundle::Find(const std::string& key) const {
    const auto found = m_HashTableEventData.find(key);
    return found == m_HashTableEventData.end() ? nullptr : &found->second;
}

}  // namespace Quenloft::Events
