/*
 * Sends presets and patterns through Haptics and judges them by what the device of the test game
 * has recorded: the patterns played, the level, and whether it is stopped or open.
 */
#include "engine/services/Haptics.h"

#include <gtest/gtest.h>

#include "support/TestGame.h"

using namespace Engine;

TEST(Haptics, EachPresetFeelsDifferentAndOtherNumbersPlayNothing) {
    TestGame game;
    Haptics::Initialize();
    for (int number = -2; number <= 10; ++number) {
        Haptics::PlayPreset(static_cast<HapticPreset>(number));
    }

    const std::vector<HapticPattern>& played = game.haptics->played;
    // Thirteen numbers go in, from -2 to 10, and nine patterns come out, so four of the numbers
    // play nothing.
    ASSERT_EQ(played.size(), 9u);
    EXPECT_EQ(played[4].name, "LightImpact");
    for (const HapticPattern& pattern : played) {
        EXPECT_EQ(std::ranges::count(played, pattern.steps, &HapticPattern::steps), 1) << pattern.name;
    }
}

TEST(Haptics, WhateverSilencesThemAlsoStopsTheRunningPattern) {
    const struct {
        const char* name;
        void (*silence)();
        void (*restore)();
    } cases[] = {
        {"release", Haptics::Release, Haptics::Initialize},
        {"switch", [] { Haptics::SetEnabled(false); }, [] { Haptics::SetEnabled(true); }},
    };
    for (const auto& [name, silence, restore] : cases) {
        TestGame game;
        Haptics::Initialize();
        Haptics::PlayConstant(0.5f, 0.5f, 10);

        silence();
        // Neither call may reach the device, so the level below stays at 0.5, and the count after
        // restoring is two: the constant pattern and the later emphasis.
        Haptics::PlayEmphasis(1, 1);
        Haptics::SetLevel(1);
        EXPECT_TRUE(game.haptics->isStopped) << name;
        EXPECT_EQ(game.haptics->level, 0.5f) << name;

        restore();
        Haptics::PlayEmphasis(1, 1);
        EXPECT_EQ(game.haptics->played.size(), 2u) << name;

        game.App().SetPaused(true);
        EXPECT_TRUE(game.haptics->isStopped) << name;
        game.Quit();
        EXPECT_FALSE(game.haptics->isOpen) << name;
    }
}
