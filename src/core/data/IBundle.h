#pragma once

#include <string>

#include "engine/base/Log.h"
#include "engine/object/Value.h"

namespace Quenloft::Events {

/// A bag of values of any type, by name. For an object, T is a Ref or a std::shared_ptr.
class IBundle {
public:
    virtual ~IBundle() = default;

    /// Replaces what the key held.
    virtual void Add(const std::string& key, Engine::Value data) = 0;
    virtual void Remove(const std::string& key) = 0;
    virtual void ClearAll() = 0;

    bool Contains(const std::string& key) const { return Find(key) != nullptr; }

    /// T's default when the key is absent. A value that is no T is logged, and gives the default too.
    template <class T>
    T Get(const std::string& key) const {
        T value{};
        try {
            TryGet(key, value);
        } catch (const Engine::InvalidCast& error) {
            Engine::Log::Error("{}", error.what());
        }
        return value;
    }

    /// False and T's default when the key is absent. A value that is no T throws InvalidCast.
    template <class T>
    bool TryGet(const std::string& key, T& value) const {
        value = T{};
        const Engine::Value* found = Find(key);
        if (found) {
            value = found->Get<T>();
        }
        return found != nullptr;
    }

protected:
    /// Null when the key is absent.
    virtual const Engine::Value* Find(const std::string& key) const = 0;
};

}  // namespace Quenloft::Events
