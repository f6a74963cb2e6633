#pragma once

#include <algorithm>
#include <optional>
#include <vector>

#include "core/data/ConditionalVariable.h"

namespace VantorGames::Utils {

/// A value that comes from the first of several sources whose condition holds, or else from a fallback.
template <class T>
class QueryVariable {
public:
    using Source = typename ConditionalVariable<T>::Variable;

    /// Without a fallback it falls back on T's default.
    explicit QueryVariable(Source fallback = Source(), std::vector<ConditionalVariable<T>> conditionals = {})
        : variables(std::move(conditionals)), fallbackVariable(std::move(fallback)) {}

    /// In order of priority.
    std::vector<ConditionalVariable<T>>& Variables() { return variables; }
    const Source& FallbackVariable() const { return fallbackVariable; }
    void SetFallbackVariable(Source source) { fallbackVariable = std::move(source); }

    /// Chooses afresh, and remembers the choice.
    Source GetVariable() {
        const auto first = std::ranges::find_if(variables, &ConditionalVariable<T>::Holds);
        staticCachedValue = first == variables.end() ? fallbackVariable : first->TrueValue();
        return *staticCachedValue;
    }

    T GetValue() { return Chosen().GetValue(); }
    void SetValue(T value) { Chosen().SetValue(std::move(value)); }
    void ClearCache() { staticCachedValue.reset(); }

    bool StaticCache = false;  ///< Keeps the last choice until ClearCache.

private:
    Source Chosen() { return StaticCache && staticCachedValue ? *staticCachedValue : GetVariable(); }

    std::vector<ConditionalVariable<T>> variables;
    Source fallbackVariable;
    std::optional<Source> staticCachedValue;
};

/// Builds a query over constant values, call by call.
template <class T>
class QueryVariableBuilder {
public:
    QueryVariableBuilder& AddConditional(T value, std::function<bool()> condition) {
        queryVariable.Variables().emplace_back(std::move(value), T{}, std::move(condition));
        return *this;
    }

    QueryVariableBuilder& Fallback(T value) {
        queryVariable.SetFallbackVariable(typename QueryVariable<T>::Source(std::move(value)));
        return *this;
    }

    QueryVariableBuilder& StaticCache(bool isCached) {
        queryVariable.StaticCache = isCached;
        return *this;
    }

    QueryVariable<T> GetQueryVariable() const { return queryVariable; }

private:
    QueryVariable<T> queryVariable;
};

}  // namespace VantorGames::Utils
