/*
 * Finds where a currency's icon stands on the screen, and shows or hides the bars through their
 * canvas group.
 */
#include "shell/economy/MainCurrencyUI.h"

#include "engine/render/Camera.h"

using namespace Engine;

void MainCurrencyUI::Describe(Type<MainCurrencyUI>& type) {
    type.Base<StackSingleton>();
    type.Field("isWorldSpace", &MainCurrencyUI::isWorldSpace);
    type.Field("currencyIcons", &MainCurrencyUI::currencyIcons);
    type.Field("canvasGroupVisibility", &MainCurrencyUI::m_CanvasGroupVisibility);
    type.Operation("Show", &MainCurrencyUI::Show);
    type.Operation("Hide", &MainCurrencyUI::Hide);
}

// The currency needs an entry in currencyIcons. Bars in the world are projected through the main
// camera, which must then exist.
Vector3 MainCurrencyUI::GetIconPostion(CurrencyType type) const {
    const Vector3 position = currencyIcons[type]->Position();
    return isWorldSpace ? Camera::Main()->WorldToScreenPoint(position) : position;
}

void MainCurrencyUI::Show() {
    m_CanvasGroupVisibility->Show();
}

void MainCurrencyUI::Hide() {
    m_CanvasGroupVisibility->Hide();
}
