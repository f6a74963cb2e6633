/*
 * Listens for OnUpdatePowerUpUI and passes it on as a redraw of each button in the row.
 */
#include "puzzle/ui/PowerUpUI.h"

#include "core/events/GameEventHandler.h"
#include "engine/content/Type.h"
#include "puzzle/PuzzleEventCodes.h"
#include "puzzle/ui/PowerUpButtonUI.h"

using namespace Engine;
using Quenloft::Events::GameEventHandler;

namespace Carrowind {

void PowerUpUI::Describe(Type<PowerUpUI>& type) {
    type.Field("refreshButton", &PowerUpUI::refreshButton);
    type.Field("extraSlotButton", &PowerUpUI::extraSlotButton);
    type.Field("pickUpButton", &PowerUpUI::pickUpButton);
    type.Field("dynamiteButton", &PowerUpUI::dynamiteButton);
    type.Operation("HandleOnUpdateUI", &PowerUpUI::HandleOnUpdateUI);
}

void PowerUpUI::OnWake() {
    GameEventHandler::AddActionEvent(UIEventCode::OnUpdatePowerUpUI, {this, &PowerUpUI::HandleOnUpdateUI});
}

void PowerUpUI::OnDestroy() {
    GameEventHandler::RemoveActionEvent(UIEventCode::OnUpdatePowerUpUI, {this, &PowerUpUI::HandleOnUpdateUI});
}

void PowerUpUI::HandleOnUpdateUI() {
    // All four references have to be set in the content, since each is used without a check.
    // Locked buttons can be included, as UpdateUI handles the lock itself. The redraw only reads
    // the stored state, so the order of the buttons does not matter.
    for (const Ref<PowerUpButtonUI> button : {refreshButton, extraSlotButton, pickUpButton, dynamiteButton}) {
        button->UpdateUI();
    }
}

}  // namespace Carrowind
