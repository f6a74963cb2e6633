#pragma once

#include <concepts>
#include <functional>
#include <string>
#include <utility>

/// Handles on single entries of the player's preferences, for state whose key is built in code. They keep no
/// copy and report no change.
namespace VantorGames::PlayerPrefPersistent {

/// A fixed value, or a function that is asked for it each time.
template <class T>
class Source {
public:
    template <std::convertible_to<T> Fixed>
        requires(!std::invocable<Fixed>)
    Source(Fixed value) : get([fixed = T(std::move(value))] { return fixed; }) {}

    template <std::invocable Function>
    Source(Function function) : get(std::move(function)) {}

    T operator()() const { return get(); }

private:
    std::function<T()> get;
};

/// What the typed handles share: a key, and a default for while the store has no entry.
template <class T>
class PersitstentValue {
public:
    PersitstentValue(Source<std::string> key, Source<T> defaultValue)
        : getKey(std::move(key)), getDefaultValue(std::move(defaultValue)) {}
    virtual ~PersitstentValue() = default;

    virtual void SetValue(T value) = 0;
    virtual T GetValue() const = 0;

protected:
    Source<std::string> getKey;
    Source<T> getDefaultValue;
};

/// A float entry.
class Float : public PersitstentValue<float> {
public:
    using PersitstentValue::PersitstentValue;

    void SetValue(float value) override;
    float GetValue() const override;
};

/// An integer entry.
class Int : public PersitstentValue<int> {
public:
    using PersitstentValue::PersitstentValue;

    void SetValue(int value) override;
    int GetValue() const override;
};

/// A string entry.
class String : public PersitstentValue<std::string> {
public:
    using PersitstentValue::PersitstentValue;

    void SetValue(std::string value) override;
    std::string GetValue() const override;
};

/// An integer entry, of which anything but 0 is true.
class Boolean : public PersitstentValue<bool> {
public:
    using PersitstentValue::PersitstentValue;

    void SetValue(bool value) override;
    bool GetValue() const override;
};

}  // namespace VantorGames::PlayerPrefPersistent
