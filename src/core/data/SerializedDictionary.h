#pragma once

#include <stdexcept>
#include <vector>

#include "core/data/OrderedDictionary.h"
#include "engine/content/DataNode.h"

namespace Engine {
template <class T>
class Type;
}

namespace Quenloft::SerializedDataStructure {

/// Turns content's plain map into the lists "keys" and "values", and returns those lists as they are.
Engine::DataNode ExpandDictionaryShorthand(const Engine::DataNode& node);

/// An ordered dictionary that can be a described field. Content writes it as a plain map, `{Red: 3}`, which
/// replaces a template's as a whole.
template <class TKey, class TValue>
class SerializedDictionary : public OrderedDictionary<TKey, TValue> {
public:
    static void Describe(Engine::Type<SerializedDictionary>& type) {
        type.Field("keys", &SerializedDictionary::m_Keys);
        type.Field("values", &SerializedDictionary::m_Values);
        type.Shorthand(&ExpandDictionaryShorthand);
    }

    using OrderedDictionary<TKey, TValue>::OrderedDictionary;

    explicit SerializedDictionary(OrderedDictionary<TKey, TValue> dictionary)
        : OrderedDictionary<TKey, TValue>(std::move(dictionary)) {}

    void OnBeforeSerialize() {
        m_Keys = this->Keys();
        m_Values = this->Values();
    }

    /// A repeated key keeps its first place and its last value.
    void OnAfterDeserialize() {
        this->Clear();
        for (size_t i = 0; i < m_Keys.size(); ++i) {
            if (i >= m_Values.size()) {
                throw std::out_of_range("the dictionary has more keys than values");
            }
            if (IsNone(m_Keys[i])) {
                throw std::invalid_argument("a dictionary's key cannot be none");
            }
            this->Set(m_Keys[i], m_Values[i]);
        }
    }

private:
    static bool IsNone(const TKey& key) {
        if constexpr (requires { key.operator->(); }) {
            return key == TKey{};
        } else {
            return false;
        }
    }

    // The stored form: stale except while the dictionary is being loaded, copied or saved.
    std::vector<TKey> m_Keys;
    std::vector<TValue> m_Values;
};

}  // namespace Quenloft::SerializedDataStructure
