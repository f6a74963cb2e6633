#pragma once

#include <memory>

#include "core/data/IBundle.h"
#include "core/data/VariableReference.h"

/// A variable that holds a bundle, and makes an empty one when it is read without any.
class HashtableBundleVariableReference
    : public VariableReference<std::shared_ptr<Quenloft::Events::IBundle>> {
public:
    static void Describe(Engine::Type<HashtableBundleVariableReference>& type);

    std::shared_ptr<Quenloft::Events::IBundle> GetValue() const override;

    void AddData(const std::string& key, Engine::Value value) { GetValue()->Add(key, std::move(value)); }
    void RemoveData(const std::string& key) { GetValue()->Remove(key); }
    bool Contains(const std::string& key) const { return GetValue()->Contains(key); }

    template <class T>
    T GetData(const std::string& key) const {
        return GetValue()->Get<T>(key);
    }

    template <class T>
    bool TryGetData(const std::string& key, T& value) const {
        return GetValue()->TryGet(key, value);
    }

    /// Empties the bundle and lets go of it, without telling anyone.
    void ClearAll();
};
