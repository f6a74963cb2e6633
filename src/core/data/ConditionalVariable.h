#pragma once

#include <concepts>
#include <functional>
#include <utility>

namespace VantorGames::Utils {

/// A value that comes from one of two sources, chosen by a condition at every read and write.
template <class T>
class ConditionalVariable {
public:
    /// Where a value is read from and written to.
    class Variable {
    public:
        /// Always reads as `value`, whatever is written.
        explicit Variable(
            T value = {}, std::function<void(T)> set = [](T) {})
            : GetFunc([value] { return value; }), SetFunc(std::move(set)) {}

        template <std::invocable Get>
        Variable(Get get, std::function<void(T)> set) : GetFunc(std::move(get)), SetFunc(std::move(set)) {}

        T GetValue() const { return GetFunc(); }
        void SetValue(T value) const { SetFunc(std::move(value)); }

        std::function<T()> GetFunc;
        std::function<void(T)> SetFunc;
    };

    ConditionalVariable(Variable trueValue, Variable fallbackValue, std::function<bool()> condition)
        : trueValue(std::move(trueValue)),
          fallbackValue(std::move(fallbackValue)),
          condition(std::move(condition)) {}

    ConditionalVariable(T trueValue, T fallbackValue, std::function<bool()> condition)
        : ConditionalVariable(Variable(std::move(trueValue)), Variable(std::move(fallbackValue)),
                              std::move(condition)) {}

    T GetValue() const { return Chosen().GetValue(); }
    void SetValue(T value) const { Chosen().SetValue(std::move(value)); }

    /// A missing condition holds.
    bool Holds() const { return !condition || condition(); }
    const std::function<bool()>& Condition() const { return condition; }

    const Variable& TrueValue() const { return trueValue; }
    void SetTrueValue(Variable source) { trueValue = std::move(source); }
    const Variable& FallbackValue() const { return fallbackValue; }
    void SetFallbackValue(Variable source) { fallbackValue = std::move(source); }

private:
    const Variable& Chosen() const { return Holds() ? trueValue : fallbackValue; }

    Variable trueValue;
    Variable fallbackValue;
    std::function<bool()> condition;
};

}  // namespace VantorGames::Utils
