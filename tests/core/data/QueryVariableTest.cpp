/*
 * Drives two kinds of variable whose value comes from a source picked by conditions. The
 * conditions capture locals by reference, so flipping a flag between reads shows whether a source
 * is picked anew or remembered.
 */
#include "core/data/QueryVariable.h"

#include <gtest/gtest.h>

using namespace VantorGames::Utils;

TEST(ConditionalVariable, ReadsAndWritesTheSourceThatTheConditionPicks) {
    using Source = ConditionalVariable<int>::Variable;
    int stored = 1;
    bool holds = false;
    const ConditionalVariable<int> variable(
        Source([&] { return stored; }, [&](int value) { stored = value; }), Source(2), [&] { return holds; });

    // While the condition is false the write goes to the constant source, which ignores it: reads
    // still give 2 and stored stays 1.
    variable.SetValue(7);
    EXPECT_EQ(variable.GetValue(), 2);
    holds = true;
    EXPECT_EQ(variable.GetValue(), 1);
    variable.SetValue(7);
    EXPECT_EQ(stored, 7);
    EXPECT_EQ(ConditionalVariable<int>(1, 2, nullptr).GetValue(), 1);
}

TEST(QueryVariable, TakesTheFirstSourceThatHoldsAndKeepsItWhileCached) {
    bool first = true;
    bool second = true;
    auto builder = QueryVariableBuilder<int>()
                       .AddConditional(10, [&] { return first; })
                       .AddConditional(20, [&] { return second; })
                       .Fallback(5);
    auto fresh = builder.GetQueryVariable();
    auto cached = builder.StaticCache(true).GetQueryVariable();
    EXPECT_EQ(fresh.GetValue(), 10);
    EXPECT_EQ(cached.GetValue(), 10);

    first = false;
    EXPECT_EQ(fresh.GetValue(), 20);
    EXPECT_EQ(cached.GetValue(), 10);

    second = false;
    // Until this call the cached variable would go on giving 10, though neither condition holds.
    cached.ClearCache();
    EXPECT_EQ(cached.GetValue(), 5);
}
