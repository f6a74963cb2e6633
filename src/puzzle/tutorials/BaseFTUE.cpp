#include "puzzle/tutorials/BaseFTUE.h"

#include "core/events/GameEventHandler.h"
#include "core/helpers/GameObjectExt.h"
#include "core/persistence/PPrefVariables.h"
#include "engine/content/Type.h"
#include "engine/render/Camera.h"
#include "engine/scene/Layers.h"
#include "engine/ui/Canvas.h"
#include "puzzle/PuzzleEventCodes.h"
#include "puzzle/level/CW_LevelController.h"
#include "puzzle/level/PickUpHandler.h"

using namespace Engine;
using Carrowind::CW_LevelControllerEventCode;
using Carrowind::PickUpHandler;
using Quenloft::Events::GameEventHandler;

namespace {

/// The tutorial canvas is laid out on a reference this high, and as wide as the screen's shape makes it.
constexpr int referenceHeight = 1920;
/// The darkening stands this far in front of the main camera, before everything in the scene.
constexpr float coveragePlaneDistance = 1;

}  // namespace

void BaseFTUE::Describe(Type<BaseFTUE>& type) {
    type.Field("passFTUE", &BaseFTUE::passFTUE);
    type.Field("FTUECanvas", &BaseFTUE::FTUECanvas);
    type.Field("levelController", &BaseFTUE::levelController);
    type.Field("coverageCanvas", &BaseFTUE::coverageCanvas);
    type.Operation("Init", &BaseFTUE::Init);
}

bool BaseFTUE::IsPassed() const {
    return passFTUE->GetValue();
}

void BaseFTUE::OnWake() {
    if (IsPassed()) {
        return;
    }
    isSetUp = true;

    const Ref<Camera> main = Camera::Main();
    const Vector2Int pixels = main ? main->PixelSize() : Vector2Int(0);
    screenHeight = referenceHeight;
    // In integers, as the canvas's reference width is a whole number of units.
    const int wholeWidth = pixels.y == 0 ? 0 : pixels.x * referenceHeight / pixels.y;
    screenWidth = static_cast<float>(wholeWidth);

    FTUECanvas->GetObject()->SetActive(false);

    FTUECamera = GetComponentInChildren<Camera>(Search::IncludeInactive);
    if (main && FTUECamera) {
        main->AddToStack(FTUECamera);
    }
    GameEventHandler::AddActionEvent(CW_LevelControllerEventCode::OnStartLevel, {this, &BaseFTUE::Init});
}

void BaseFTUE::OnDestroy() {
    if (!isSetUp) {
        return;
    }
    if (const Ref<Camera> main = Camera::Main(); main && FTUECamera) {
        main->RemoveFromStack(FTUECamera);
    }
    GameEventHandler::RemoveActionEvent(CW_LevelControllerEventCode::OnStartLevel, {this, &BaseFTUE::Init});
}

void BaseFTUE::Init() {
    if (IsPassed()) {
        return;
    }
    HoldBoard();
    FTUECanvas->GetObject()->SetActive(true);

    const Ref<Camera> main = Camera::Main();
    if (main && FTUECamera) {
        const Ref<Transform> from = main->GetTransform();
        const Ref<Transform> to = FTUECamera->GetTransform();
        to->SetPosition(from->Position());
        to->SetRotation(from->Rotation());
        FTUECamera->SetFieldOfView(main->FieldOfView());
        FTUECamera->SetOrthographic(main->IsOrthographic());
        FTUECamera->SetOrthographicSize(main->OrthographicSize());
    }
    coverageCanvas->SetPlaneDistance(coveragePlaneDistance);
    coverageCanvas->SetCamera(main);
}

void BaseFTUE::PassFTUE(const Payload& /*parameters*/) {
    if (IsPassed()) {
        return;
    }
    passFTUE->SetValue(true);
    FTUECanvas->GetObject()->SetActive(false);
    ReleaseBoard();
}

void BaseFTUE::HoldBoard() {
    holdsBoard = true;
    levelController->SetInFTUE(true);
}

void BaseFTUE::ReleaseBoard() {
    holdsBoard = false;
    // The pick-up's button is the pick-up lesson's proof: the same press may already have started the
    // pick-up, which holds the drag until a box is chosen.
    const Ref<PickUpHandler> pickUp = PickUpHandler::Instance();
    bool held = pickUp && pickUp->IsUsingPickUp();
    for (const Ref<BaseFTUE> other : levelController->GetComponentsInChildren<BaseFTUE>()) {
        held = held || other->HoldsBoard();
    }
    levelController->SetInFTUE(held);
}

Vector2 BaseFTUE::ViewportToAnchorPosition(Vector2 originViewport) const {
    return {originViewport.x * screenWidth, originViewport.y * screenHeight};
}

void BaseFTUE::SetCoverageShown(bool isShown) {
    coverageCanvas->GetObject()->SetActive(isShown);
}

void BaseFTUE::SetHighlighted(Ref<SceneObject> object, bool isLit) {
    if (object) {
        GameObjectExt::SetLayer(object, isLit ? Layers::Find("FTUE") : Layers::defaultLayer, true);
    }
}
