#pragma once

#include "engine/object/CallbackList.h"
#include "engine/scene/Component.h"
#include "engine/text/TextGraphic.h"
#include "engine/ui/controls/Button.h"
#include "shell/economy/CurrencySO.h"

/// One currency's bar: its picture and the balance less what is still flying towards it. It follows the
/// currency only while enabled, and catches up when enabled again.
class CurrencyUI : public Engine::Component {
public:
    static void Describe(Engine::Type<CurrencyUI>& type);

    virtual float ActualAmount() const;
    Engine::Ref<Engine::RectTransform> CurrencyIcon() const { return currencyIcon; }

    float DisplayedAmount() const { return displayedAmount; }
    /// For callers that count the number up themselves. Below zero shows 0.
    void SetDisplayedAmount(float value);

    bool IsTextUpdateEnabled() const { return isTextUpdateEnabled; }
    /// While it is off the text stays as it is; turning it on catches up at once.
    void SetIsTextUpdateEnabled(bool value);

    /// Told the bar's currency when its buy-more button is pressed.
    Engine::CallbackList<CurrencyType> OnBuyMoreCurrencyBtnClicked;

protected:
    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override;

    virtual void HandleAmountChanged();
    virtual void HandleAmountChanged(CurrencySO::Change change);
    /// Rounded half to even, at most the largest int, in the game's short form.
    virtual void UpdateText(float amount);

private:
    void HandleBuyMoreClicked();

    Engine::Ref<CurrencySO> currencyManagerSO;
    Engine::Ref<Engine::TextGraphic> currencyText;
    Engine::Ref<Engine::RectTransform> currencyIcon;
    Engine::Ref<Engine::Button> m_BuyMoreBtn;
    float displayedAmount = 0;
    bool isTextUpdateEnabled = true;
};
