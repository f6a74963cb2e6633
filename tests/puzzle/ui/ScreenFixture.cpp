/*
 * Sets up a small screen of its own for tests of the UI around a level: a currency bar, settings,
 * the end panels and, if asked for, the loop that runs levels. The constructor writes two bare
 * levels and their assets into the game's content, which the loop then refers to by name.
 * SpawnScreen lays the screen over a second canvas with a button on it, whose click count tells
 * whether a tap went through. Tap, CentreOf and Find take paths below the screen, so SpawnScreen
 * must come first.
 */
#include "puzzle/ui/ScreenFixture.h"

#include <array>
#include <utility>

#include "core/events/GameEventHandler.h"
#include "engine/audio/SoundDevice.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Transform.h"
#include "engine/ui/controls/Button.h"
#include "puzzle/PuzzleEventCodes.h"
#include "shell/levelloop/BaseLevelController.h"

using namespace Engine;
using Quenloft::Events::GameEventHandler;

namespace {

// The references of UIManager and EndGameUI are names of objects further down, so a renamed child
// must be renamed there too. Coverage and Glow have raycastTarget off, so that they do not catch
// taps meant for what lies beneath. {loop} is not YAML for the game but a mark that SpawnScreen
// replaces before spawning.
constexpr std::string_view screenYaml = R"(
name: Screen
rect: stretch
components:
  - Canvas: {sortingOrder: 10}
  - CanvasScaler
  - GraphicRaycaster
  - UIManager:
      stateGameController: {loop}
      restartButton: Restart
      settingButton: Setting
      coverage: Coverage
      settingPanelUI: SettingsPanel
      endGameUI: EndGame
children:
  - {name: CurrencyBars, from: hud/currency-bars, overrides: {Medals: {active: false}}}
  - {name: LevelLoop, components: [CustomStateGameController: {levelStorage: levels, playerAchievedLevelIndex: achieved}]}
  - {name: Setting, rect: {anchor: top-left, position: [20, -200], size: [140, 140]}, components: [Image, Button]}
  - {name: Restart, rect: {anchor: top-right, position: [-20, -200], size: [140, 140]}, components: [Image, Button]}
  - {name: Coverage, rect: stretch, components: [Image: {color: "#0B144000", raycastTarget: false}]}
  - name: EndGame
    rect: stretch
    components:
      - EndGameUI:
          winPanel: WinPanel
          losePanel: LosePanel
          glow: Glow
          restartButton: LoseRestart
          nextButton: Next
          currencySpawnPosition: Reward
    children:
      - name: WinPanel
        rect: {size: [800, 900]}
        components: [Image]
        children:
          - {name: Glow, rect: {size: [700, 700]}, components: [Image: {raycastTarget: false}]}
          - {name: Reward, rect: {size: [200, 100]}}
          - {name: Next, rect: {position: [0, -300], size: [400, 160]}, components: [Image, Button]}
      - name: LosePanel
        rect: {size: [800, 900]}
        components: [Image]
        children:
          - {name: LoseRestart, rect: {position: [0, -300], size: [400, 160]}, components: [Image, Button]}
  - name: SettingsPanel
    rect: {size: [800, 800]}
    components: [Image, SettingPanelUI: {closeButton: Close}]
    children:
      - {name: Close, rect: {anchor: top-right, size: [140, 140]}, components: [Image, Button]}
)";

}  // namespace

ScreenFixture::ScreenFixture() {
    // Each level takes two files: a template with a bare BaseLevelController and an asset pointing
    // to it. For "a" the asset reads PrefabBasedLevelAsset: {levelPrefab: levels/a}.
    for (const char* level : {"a", "b"}) {
        game.Write(fmt::format("templates/levels/{}.yaml", level), "components: [BaseLevelController]");
        game.Write(fmt::format("assets/levels/{}.yaml", level),
                   fmt::format("PrefabBasedLevelAsset: {{levelPrefab: levels/{}}}", level));
    }
    // The names must stay "levels" and "achieved", as the LevelLoop entry of the screen refers to
    // both. Progress starts at -1, below the index of the first level.
    game.Write("assets/levels.yaml", "CustomLevelStorage: {levelAssets: [levels/a, levels/b]}");
    game.Write("assets/achieved.yaml", "PPrefIntVariable: {key: achieved, initialValue: -1}");
}

Ref<SceneObject> ScreenFixture::SpawnScreen(bool withLoop) {
    // This canvas has no sorting order of its own, while the screen's is 10, so the screen lies
    // above. A tap reaches the button only where nothing of the screen catches it, and clicksBelow
    // counts those.
    const Ref<SceneObject> below = game.Spawn(R"(
        rect: stretch
        components: [Canvas, CanvasScaler, GraphicRaycaster]
        children: [{name: Below, rect: {position: [0, 500], size: [600, 400]}, components: [Image, Button]}]
    )");
    below->Find("Below")->GetComponent<Button>()->onClick.Add({below, [this] { ++clicksBelow; }});

    std::string yaml(screenYaml);
    // The 6 is the length of "{loop}". Without a loop the reference becomes "~", which is YAML for
    // null; the LevelLoop object itself is still spawned.
    yaml.replace(yaml.find("{loop}"), 6, withLoop ? "LevelLoop" : "~");
    screen = game.Spawn(yaml);
    game.Step();
    return screen;
}

Ref<SceneObject> ScreenFixture::Find(std::string_view path) const {
    return screen->Find(path);
}

// Halves the sum of two opposite corners, which serve directly as screen points.
Vector2 ScreenFixture::CentreOf(std::string_view path) const {
    const std::array<Vector3, 4> corners = Find(path)->GetRectTransform()->WorldCorners();
    return Vector2(corners[0] + corners[2]) / 2.0f;
}

void ScreenFixture::Tap(std::string_view path) {
    game.Tap(CentreOf(path));
}

// Searches the whole scene rather than the screen's children, and gives null while no level is
// there.
Ref<SceneObject> ScreenFixture::Level() const {
    const Ref<BaseLevelController> level = FindOfType<BaseLevelController>();
    return level ? level->GetObject() : nullptr;
}

// Raises the event without spawning a level, so the screen can be shown any number of stages.
void ScreenFixture::RaiseStartLevel(int stageCount) {
    GameEventHandler::Invoke(Carrowind::CW_LevelControllerEventCode::OnStartLevel, {stageCount, 25});
}

// Empties the device's list, so each call reports the flashes since the one before, in playing
// order.
std::vector<std::string> ScreenFixture::Flashes() {
    std::vector<std::string> names;
    for (const HapticPattern& pattern : std::exchange(game.haptics->played, {})) {
        names.push_back(pattern.name);
    }
    return names;
}

std::vector<std::string> ScreenFixture::Sounds() {
    std::vector<std::string> names;
    for (const Sound& sound : std::exchange(game.sound->played, {})) {
        // The stem drops folder and extension: a file "tap.wav" is reported as "tap".
        names.push_back(sound.file.stem());
    }
    return names;
}
