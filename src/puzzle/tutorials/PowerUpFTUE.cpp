#include "puzzle/tutorials/PowerUpFTUE.h"

#include "core/events/GameEventHandler.h"
#include "core/persistence/PPrefVariables.h"
#include "engine/content/Type.h"
#include "engine/render/Camera.h"
#include "engine/routines/Wait.h"
#include "engine/scene/RectTransform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "puzzle/PuzzleEventCodes.h"
#include "puzzle/tutorials/FTUETextBox.h"
#include "puzzle/ui/PowerUpButtonUI.h"
#include "puzzle/ui/PowerUpSO.h"
#include "puzzle/ui/UIManager.h"

using namespace Engine;
using Quenloft::Events::GameEventHandler;

namespace Carrowind {
namespace {

/// Uses of the power-up that the tutorial hands out, whatever the player held before.
constexpr int tutorialUses = 3;
constexpr float textFadeSeconds = 0.5f;
/// How far, in canvas units along each axis, the arrow stands off the button's centre and bounces. It stands
/// above and to the right, as the buttons sit at the foot of the screen and an arrow below them is cut off.
constexpr float arrowOffset = 50;
constexpr float bounceSeconds = 0.5f;

/// Where the graphic shows on the screen, in viewport units of the main camera.
Vector2 ViewportOf(const RectTransform& rect) {
    const Ref<Camera> main = Camera::Main();
    const Vector3 position = rect.Position();
    const Ref<Canvas> canvas = rect.GetObject()->GetComponentInParent<Canvas>(Search::IncludeInactive);
    const Ref<Camera> seenBy = canvas ? canvas->ViewCamera() : nullptr;
    // On an overlay canvas the world positions are screen pixels already.
    const Vector3 screen = seenBy ? seenBy->WorldToScreenPoint(position) : position;
    return Vector2(main->ScreenToViewportPoint(screen));
}

}  // namespace

void PowerUpFTUE::Describe(Type<PowerUpFTUE>& type) {
    type.Base<BaseFTUE>();
    type.Field("arrow", &PowerUpFTUE::arrow);
    type.Field("powerUpSO", &PowerUpFTUE::powerUpSO);
    type.Field("textBox", &PowerUpFTUE::textBox);
}

void PowerUpFTUE::OnWake() {
    BaseFTUE::OnWake();
    if (!IsSetUp()) {
        return;
    }
    StartRoutine(FindButton());
    GameEventHandler::AddActionEvent(ProofCode(), {this, &PowerUpFTUE::HandleOnCheckPowerUp});
}

void PowerUpFTUE::OnDestroy() {
    BaseFTUE::OnDestroy();
    if (IsSetUp()) {
        GameEventHandler::RemoveActionEvent(ProofCode(), {this, &PowerUpFTUE::HandleOnCheckPowerUp});
    }
}

Routine PowerUpFTUE::FindButton() {
    co_await Until([] { return static_cast<bool>(UIManager::Instance()); });

    for (const Ref<PowerUpButtonUI> button :
         UIManager::Instance()->GetComponentsInChildren<PowerUpButtonUI>()) {
        if (button->PowerUpSO() == powerUpSO) {
            powerUpButtonUI = button;
        }
    }
}

void PowerUpFTUE::Init() {
    BaseFTUE::Init();
    if (IsPassed()) {
        return;
    }
    powerUpSO->UsableTime()->SetValue(tutorialUses);
    arrow->GetObject()->SetActive(false);
    StartRoutine(ShowHint());
}

Routine PowerUpFTUE::ShowHint() {
    co_await Until([this] { return static_cast<bool>(powerUpButtonUI); });
    // A screen made with the level is laid out at the end of its first frame; the arrow is placed after that,
    // beside where the button really stands.
    co_await EndOfFrame();
    // The proof may come before the button is found; a passed lesson shows nothing more.
    if (IsPassed()) {
        co_return;
    }

    textBox->Fade(1, textFadeSeconds);
    powerUpButtonUI->UpdateUI();
    arrow->GetObject()->SetActive(true);
    InstructionAnimation();
}

void PowerUpFTUE::InstructionAnimation() {
    sequence.Kill();
    sequence = Tweens::Sequence(this);

    const Vector2 viewport = ViewportOf(*powerUpButtonUI->GetRectTransform());
    const Vector2 near{viewport.x * ScreenWidth() + arrowOffset, viewport.y * ScreenHeight() + arrowOffset};
    const Vector2 away = near + Vector2(arrowOffset, arrowOffset);

    arrow->SetAnchoredPosition(away);
    arrow->GetComponent<Image>()->SetColor(Color::White());

    sequence.Append(Tweens::AnchoredMove(arrow, near, bounceSeconds).SetEase(Ease::OutFlash))
        .Append(Tweens::AnchoredMove(arrow, away, bounceSeconds).SetEase(Ease::Linear));
    sequence.SetLoops(Tween::endless);
}

void PowerUpFTUE::HandleOnCheckPowerUp(const Payload& parameters) {
    const std::optional<PowerUpType> type = parameters.TryGet<PowerUpType>(0);
    if (IsPassed() || !type || *type != powerUpSO->PowerUpType()) {
        return;
    }
    SetCoverageShown(false);
    textBox->Fade(0, textFadeSeconds);
    PassFTUE(parameters);
}

void PowerUpFTUE::PassFTUE(const Payload& parameters) {
    BaseFTUE::PassFTUE(parameters);
    EndInstructionAnimation();
}

void PowerUpFTUE::EndInstructionAnimation() {
    sequence.Kill();
    arrow->GetObject()->SetActive(false);
}

void ExtraSlotFTUE::Describe(Type<ExtraSlotFTUE>& type) {
    type.Base<PowerUpFTUE>();
}

EnumValue ExtraSlotFTUE::ProofCode() const {
    return PowerUpEventCode::OnUsePowerUp;
}

void RefreshFTUE::Describe(Type<RefreshFTUE>& type) {
    type.Base<PowerUpFTUE>();
}

EnumValue RefreshFTUE::ProofCode() const {
    return PowerUpEventCode::OnUsePowerUp;
}

void PickUpFTUE::Describe(Type<PickUpFTUE>& type) {
    type.Base<PowerUpFTUE>();
}

EnumValue PickUpFTUE::ProofCode() const {
    return UIEventCode::OnClickPowerUpButton;
}

}  // namespace Carrowind
