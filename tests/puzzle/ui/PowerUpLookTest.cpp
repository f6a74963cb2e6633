#include <array>

#include "core/events/GameEventHandler.h"
#include "core/persistence/PPrefVariables.h"
#include "engine/content/Content.h"
#include "engine/render/Camera.h"
#include "engine/render/Rendering.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Transform.h"
#include "engine/text/TextGraphic.h"
#include "puzzle/PuzzleEventCodes.h"
#include "puzzle/PuzzleGame.h"
#include "puzzle/level/PickUpHandler.h"
#include "puzzle/ui/PowerUpSO.h"
#include "shell/economy/CurrencySO.h"
#include "support/DrawnGame.h"

using namespace Engine;
using namespace Carrowind;
using Quenloft::Events::GameEventHandler;

namespace {

Vector2Int CentreOf(Ref<SceneObject> object) {
    const std::array<Vector3, 4> corners = object->GetRectTransform()->WorldCorners();
    return Vector2Int((Vector2(corners[0]) + Vector2(corners[2])) / 2.0f);
}

}  // namespace

TEST(PowerUpLook, TheRowBelowTheTrayShowsEachStateAndThePickUpShadesAllButWhatItMayLift) {
    DrawnGame game{{540, 960}, PuzzleGame::RegisterAll};
    // Level 7: the refresh has two, the extra slot is for sale, the pick-up has one, the dynamite is locked.
    Content::Load<PPrefIntVariable>("progress/achieved-level")->SetValue(5);
    // A player this far has long passed the first level's drag lesson, which would darken the board.
    Content::Load<PPrefBoolVariable>("tutorials/control-passed")->SetValue(true);
    const Ref<CurrencySO> coins = Content::Load<CurrencySO>("currencies/coins");
    coins->SetValue(85);
    Content::Load<PowerUpSO>("powerups/refresh")->UsableTime()->SetValue(2);
    Content::Load<PowerUpSO>("powerups/extra-slot")->UsableTime()->SetValue(0);
    game.Spawn("{from: main/camera}");
    const Ref<SceneObject> screen = game.Spawn("{from: hud/level-screen}");
    game.Spawn("{from: levels/01}");
    game.Wait(3);

    Rendering::SetEnabled(true);
    const Ref<SceneObject> row = screen->Find("PowerUps");
    const Bitmap idle = game.Look();
    for (const char* text : {"RefreshButton/Amount/Label", "ExtraSlotButton/Price/PriceLabel",
                             "DynamiteButton/Locked/LockedFace/Level"}) {
        const Ref<TextGraphic> label = row->Find(text)->GetComponent<TextGraphic>();
        EXPECT_TRUE(label->IsActiveAndEnabled()) << text;
        EXPECT_FALSE(label->Overflows()) << text;
    }
    // Too dear, the extra slot's orange face goes grey.
    const Vector2Int face = CentreOf(row->Find("ExtraSlotButton/Face")) - Vector2Int(40, 0);
    const auto isOrange = [&](const Bitmap& picture) {
        const Color color = picture.At(face);
        return color.r - color.b > 0.3f;
    };
    EXPECT_TRUE(isOrange(idle));
    coins->SetValue(50);
    GameEventHandler::Invoke(UIEventCode::OnUpdatePowerUpUI);
    EXPECT_FALSE(isOrange(game.Look()));

    // Armed: the pick-up turns into its red cancel, and the playfield goes dark but for the boxes.
    game.Tap(Vector2(CentreOf(row->Find("PickUpButton"))));
    ASSERT_TRUE(PickUpHandler::Instance()->IsUsingPickUp());
    const Bitmap armed = game.Look();
    EXPECT_TRUE(row->Find("PickUpButton/Cancel")->IsActiveInHierarchy());
    const Vector3 paving = Vector3(-4.5f, 0, -1);
    EXPECT_FALSE(Shows(armed, Vector2Int(Camera::Main()->WorldToScreenPoint(paving)), "#EBE2CF", 40));
    EXPECT_TRUE(Shows(idle, Vector2Int(Camera::Main()->WorldToScreenPoint(paving)), "#EBE2CF", 40));
}
