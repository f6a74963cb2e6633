/*
 * Reads curves and gradients from YAML and checks their values at chosen times.
 */
#include "engine/base/AnimationCurve.h"

#include <gtest/gtest.h>

#include "engine/base/Gradient.h"
#include "engine/content/PlainCodecs.h"
#include "engine/content/Yaml.h"

using namespace Engine;

namespace {

template <class T>
T Read(const std::string& yaml) {
    T value;
    Plain::Parse(ParseYaml(yaml, "curve.yaml"), value);
    return value;
}

TEST(AnimationCurve, FollowsItsKeysAsWrittenAndAsSaved) {
    // Keys may come unsorted, and a time outside them takes the value at the nearer end. Where two
    // keys share a time, the later one counts there. A third number is a slope: with slopes 0 and
    // 4 over two seconds, the middle is 2 - 1 = 1.
    const struct {
        const char* yaml;
        float time, expected;
    } cases[] = {
        {"[]", 1, 0},
        {"-2", 9, -2},
        {"[[4, 10], [0, 2]]", 1, 4},
        {"[[0, 2], [4, 10]]", -1, 2},
        {"[[0, 2], [4, 10]]", 5, 10},
        {"[[0, 0], [1, 1], [2, 1]]", 1.5f, 1},
        {"[[0, 0, 0], [2, 4, 4]]", 1, 1},
        {"[[0, 0], [1, 0], [1, 5], [2, 5]]", 1, 5},
        {"{straight: [[0, 0], [1, 4], [3, 0]]}", 2.5f, 1},
        {"ease-out", 0.5f, 0.75f},
        {"ease-in-out", 0.25f, 0.15625f},
    };
    for (const auto& [yaml, time, expected] : cases) {
        AnimationCurve curve = Read<AnimationCurve>(yaml);
        EXPECT_FLOAT_EQ(curve.Evaluate(time), expected) << yaml;
        // Parses into the curve that already has keys, so they must be replaced and not added to.
        Plain::Parse(Plain::Spell(curve), curve);
        EXPECT_FLOAT_EQ(curve.Evaluate(time), expected) << yaml;
    }

    for (const char* yaml : {"wobbly", "[0, 1]", "[[0]]", "[[0, a]]", "{keys: []}"}) {
        EXPECT_THROW(Read<AnimationCurve>(yaml), DataError) << yaml;
    }
}

TEST(Gradient, BlendsBetweenSpacedOrTimedKeys) {
    // Three colours without times sit at 0, 0.5 and 1, so 0.75 is midway between opaque and
    // transparent red.
    EXPECT_EQ(Read<Gradient>("['#000000', '#FF0000', '#FF000000']").Evaluate(0.75f), (Color{1, 0, 0, 0.5f}));
    EXPECT_EQ(Read<Gradient>("[[2, '#000000'], [4, [0, 1, 0, 1]]]").Evaluate(3), (Color{0, 0.5f, 0, 1}));
    EXPECT_EQ(Gradient().Evaluate(0), Color::White());
}

}  // namespace
