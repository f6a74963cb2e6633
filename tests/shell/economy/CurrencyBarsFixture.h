#pragma once

#include <string>

#include <gtest/gtest.h>

#include "engine/text/TextGraphic.h"
#include "shell/ShellGame.h"
#include "shell/economy/CurrencyManager.h"

/// The game's currency bars on a screen of their own, with the game's managers.
class CurrencyBarsFixture : public testing::Test {
protected:
    static constexpr const char* screen = R"(
        name: Screen
        rect: stretch
        components: [Canvas, CanvasScaler, GraphicRaycaster]
        children: [{name: CurrencyBars, from: hud/currency-bars}]
    )";

    static Engine::Ref<CurrencyManager> Manager() { return CurrencyManager::Instance(); }
    static Engine::Ref<CurrencySO> Currency(CurrencyType type) { return Manager()->GetCurrencySO(type); }

    /// What the bar of that name shows, such as "Coins".
    std::string Shown(const std::string& bar) const {
        return bars->Find("CurrencyBars/" + bar + "/Label")->GetComponent<Engine::TextGraphic>()->GetText();
    }

    ShellGame game;
    Engine::Ref<Engine::SceneObject> bars = game.Spawn(screen);
};
