/*
 * Drives the power-up row without a level: the tests raise the level's events themselves, and the
 * fixture writes down what is raised in return. The constructor spawns the screen and subscribes
 * one listener object to five events, each adding a line of text to codes. Counts, coins and
 * progress are set on loaded assets, and StartLevel then makes the buttons show them. TakeCodes
 * and Flashes hand over what has gathered and start afresh.
 */
#include "puzzle/ui/PowerUpFixture.h"

#include <array>
#include <utility>

#include "core/events/GameEventHandler.h"
#include "core/persistence/PPrefVariables.h"
#include "engine/base/Enum.h"
#include "engine/scene/RectTransform.h"
#include "engine/text/TextGraphic.h"
#include "puzzle/PuzzleEventCodes.h"
#include "puzzle/level/ShownLevel.h"
#include "puzzle/ui/PowerUpSO.h"
#include "shell/economy/CurrencySO.h"
#include "shell/economy/EconomyEventCode.h"

using namespace Engine;
using namespace Carrowind;
using Quenloft::Events::GameEventHandler;

PowerUpFixture::PowerUpFixture() {
    screen = game.Spawn("{from: hud/level-screen}");
    listener = game.Spawn("{name: Listener}");
    // Makes one listener for each event that carries a power-up type. The name is captured by
    // value, since the listener is called long after this constructor's locals are gone. A payload
    // without a type is written as "Click(?)" rather than dropped, so a test would notice it.
    const auto typeCode = [this](std::string name) {
        return GameEventHandler::ParamListener(listener, [this, name](const Payload& payload) {
            const auto type = payload.TryGet<PowerUpType>(0);
            codes.push_back(fmt::format("{}({})", name, type ? EnumValue(*type).Name() : "?"));
        });
    };
    GameEventHandler::AddActionEvent(UIEventCode::OnClickPowerUpButton, typeCode("Click"));
    GameEventHandler::AddActionEvent(PowerUpEventCode::OnUsePowerUp, typeCode("Used"));
    GameEventHandler::AddActionEvent(CancelPowerUpEventCode::OnCancel, typeCode("Cancel"));
    GameEventHandler::AddActionEvent(
        UIEventCode::OnUpdatePowerUpUI,
        GameEventHandler::Listener(listener, [this] { codes.push_back("UpdateUI"); }));
    GameEventHandler::AddActionEvent(
        EconomyEventCode::ConsumeResource,
        GameEventHandler::ParamListener(listener, [this](const Payload& payload) {
            // The amount is read from index 1 and the text from index 3 of the payload. If either
            // is missing, -1 or "?" stands in for it. A float of 60 prints without decimals, as in
            // "Spend(60, REFRESH)".
            codes.push_back(fmt::format("Spend({}, {})", payload.TryGet<float>(1).value_or(-1),
                                        payload.TryGet<std::string>(3).value_or("?")));
        }));
    game.Step();
}

void PowerUpFixture::SetShownLevel(int level) {
    Content::Load<PPrefIntVariable>("progress/achieved-level")->SetValue(level - shownLevelOffset);
}

void PowerUpFixture::SetCoins(float coins) {
    Content::Load<CurrencySO>("currencies/coins")->SetValue(coins);
}

void PowerUpFixture::SetCount(std::string_view powerUp, int count) {
    Content::Load<PowerUpSO>(fmt::format("powerups/{}", powerUp))->UsableTime()->SetValue(count);
}

int PowerUpFixture::Count(std::string_view powerUp) {
    return Content::Load<PowerUpSO>(fmt::format("powerups/{}", powerUp))->UsableTime()->GetValue();
}

// Only the event is raised, with three stages; no level object is spawned. Set progress, counts
// and coins before it.
void PowerUpFixture::StartLevel() {
    GameEventHandler::Invoke(CW_LevelControllerEventCode::OnStartLevel, {3, 25});
    game.Step();
}

void PowerUpFixture::Tap(std::string_view button) {
    const std::array<Vector3, 4> corners = Find(button)->GetRectTransform()->WorldCorners();
    game.Tap(Vector2(corners[0] + corners[2]) / 2.0f);
}

// Raises the event alone, so a use can take effect without a tap before it.
void PowerUpFixture::TakeEffect(PowerUpType type) {
    GameEventHandler::Invoke(PowerUpEventCode::OnUsePowerUp, {type});
}

Ref<SceneObject> PowerUpFixture::Find(std::string_view path) const {
    return screen->Find(fmt::format("PowerUps/{}", path));
}

bool PowerUpFixture::Shows(std::string_view path) const {
    return Find(path)->IsActiveInHierarchy();
}

std::string PowerUpFixture::TextOf(std::string_view path) const {
    return Find(path)->GetComponent<TextGraphic>()->GetText();
}

// Codes leave in the order they were raised, and the list is empty afterwards.
std::vector<std::string> PowerUpFixture::TakeCodes() {
    return std::exchange(codes, {});
}

std::vector<std::string> PowerUpFixture::Flashes() {
    std::vector<std::string> names;
    // Emptying the device's list here means the next call reports only newer flashes.
    for (const HapticPattern& pattern : std::exchange(game.haptics->played, {})) {
        names.push_back(pattern.name);
    }
    return names;
}
