/*
 * Fills a button's texts and icon from a product and keeps one click handler registered while the
 * button is in use. Templates are read once at wake into customizedTextDic; from then on SetText
 * looks each text up there, so that map must be filled before the first SetupView. Enabling the
 * button, or OverrideSetup, subscribes and then calls SetupView, which walks the three
 * dictionaries through ShowContents and ShowAmount. The flag hasSetup is what keeps those two
 * entry points from doing the work twice.
 */
#include "meta/shop/ShopBuyButton.h"

#include <type_traits>

#include <fmt/format.h>

#include "core/helpers/extensions/NumberExtensions.h"
#include "engine/base/Numbers.h"
#include "engine/base/Strings.h"
#include "engine/content/Type.h"
#include "shell/economy/CurrencyManager.h"

using namespace Engine;

void ShopBuyButton::DiscountableValueText::Describe(Type<DiscountableValueText>& type) {
    type.Field("valueText", &DiscountableValueText::valueText);
    type.Field("originalValueText", &DiscountableValueText::originalValueText);
    type.Field("discountRateText", &DiscountableValueText::discountRateText);
}

void ShopBuyButton::CurrencyDiscountableValueText::Describe(Type<CurrencyDiscountableValueText>& type) {
    // Brings in the three texts of the base, so only the icon flag is listed here.
    type.Base<DiscountableValueText>();
    type.Field("isShowCurrencyIcon", &CurrencyDiscountableValueText::isShowCurrencyIcon);
}

void ShopBuyButton::Describe(Type<ShopBuyButton>& type) {
    type.Field("shopProductSO", &ShopBuyButton::shopProductSO);
    type.Field("button", &ShopBuyButton::button);
    type.Field("currencyEmitPoints", &ShopBuyButton::currencyEmitPoints);
    type.Field("productIcon", &ShopBuyButton::productIcon);
    type.Field("priceTxt", &ShopBuyButton::priceTxt);
    type.Field("currencyItemValueTxtDic", &ShopBuyButton::currencyItemValueTxtDic);
    type.Field("generalItemValueTxtDic", &ShopBuyButton::generalItemValueTxtDic);
    type.Field("consumableItemValueTxtDic", &ShopBuyButton::consumableItemValueTxtDic);
    type.Field("onInteractiveChanged", &ShopBuyButton::onInteractiveChanged);
    type.Field("onSetupView", &ShopBuyButton::onSetupView);
    type.Property("IsInteractiable", &ShopBuyButton::IsInteractiable);
    type.Property("IsLockBtn", &ShopBuyButton::IsLockBtn);
    type.Operation("SetIsLockBtn", &ShopBuyButton::SetIsLockBtn);
    type.Operation("SetupView", &ShopBuyButton::SetupView);
    type.Operation("OnButtonClicked", &ShopBuyButton::OnButtonClicked);
}

bool ShopBuyButton::IsInteractiable() const {
    return button->IsInteractable();
}

// The event goes out only on a real change: setting true on a button that is already interactable
// neither touches the control nor invokes onInteractiveChanged.
void ShopBuyButton::SetIsInteractiable(bool value) {
    if (isLockBtn || button->IsInteractable() == value) {
        return;
    }
    button->SetInteractable(value);
    onInteractiveChanged.Invoke(value);
}

void ShopBuyButton::SetIsLockBtn(bool value) {
    if (isLockBtn == value) {
        return;
    }
    isLockBtn = value;
    if (IsInteractiable()) {
        SetIsInteractiable(true);
    }
}

// Unsubscribing first keeps a single click handler when OnEnable has already added one. The
// product is stored before SetupView, which reads it, and hasSetup makes an OnEnable that follows
// skip its own subscription.
void ShopBuyButton::OverrideSetup(Ref<ShopProductSO> product) {
    UnsubscribeEvents();
    shopProductSO = product;
    SubscribeEvents();
    SetupView();
    hasSetup = true;
}

// Templates have to be read before any amount is written, because a text that has been filled in
// no longer contains the key.
void ShopBuyButton::OnWake() {
    FindCustomizedTexts();
}

// Does nothing when OverrideSetup ran while the button was disabled, or when there is no product
// to show yet.
void ShopBuyButton::OnEnable() {
    if (!hasSetup && shopProductSO) {
        SubscribeEvents();
        SetupView();
    }
}

// Clearing hasSetup lets the next enable subscribe again and redraw the product held at that time.
void ShopBuyButton::OnDisable() {
    UnsubscribeEvents();
    hasSetup = false;
}

void ShopBuyButton::SubscribeEvents() {
    button->onClick.Add({this, &ShopBuyButton::OnButtonClicked});
}

// Names the same object and method pair as SubscribeEvents; an override that adds a handler in one
// needs to remove it in the other.
void ShopBuyButton::UnsubscribeEvents() {
    button->onClick.Remove({this, &ShopBuyButton::OnButtonClicked});
}

void ShopBuyButton::FindCustomizedTexts() {
    RememberTemplates(priceTxt);
    for (const auto& [type, texts] : currencyItemValueTxtDic) {
        RememberTemplates(texts);
    }
    for (const auto& [item, texts] : generalItemValueTxtDic) {
        RememberTemplates(texts);
    }
    for (const auto& [counter, texts] : consumableItemValueTxtDic) {
        RememberTemplates(texts);
    }
}

// Unassigned texts and those without the key are skipped, so SetText later replaces the latter
// whole. A text used in several entries keeps the first template stored for it.
void ShopBuyButton::RememberTemplates(const DiscountableValueText& texts) {
    for (const Ref<TextGraphic>& text : {texts.valueText, texts.originalValueText, texts.discountRateText}) {
        if (text && Contains(text->GetText(), bindingKey)) {
            customizedTextDic.try_emplace(text, text->GetText());
        }
    }
}

// Fills the stored template rather than the text now on screen, so repeated updates work: with the
// template "x{value}", 50 gives "x50" and a later 80 gives "x80".
void ShopBuyButton::SetText(const Ref<TextGraphic>& text, std::string_view content) const {
    const auto found = customizedTextDic.find(text);
    text->SetText(found == customizedTextDic.end() ? std::string(content)
                                                   : ReplaceAll(found->second, bindingKey, content));
}

void ShopBuyButton::SetDiscountRateText(const Ref<TextGraphic>& text, float rate) const {
    // Through an integer, so that a rate rounded from just below zero does not show as "-0%".
    SetText(text, fmt::format("{}%", RoundToInt(rate)));
}

// Gives nothing either when there is no manager or when the manager has no asset for the type.
std::optional<std::string> ShopBuyButton::CurrencyTag(CurrencyType type) {
    const Ref<CurrencyManager> manager = CurrencyManager::Instance();
    const Ref<CurrencySO> currency = manager ? manager->GetCurrencySO(type) : nullptr;
    return currency ? std::optional(currency->TMPSprite()) : std::nullopt;
}

std::string ShopBuyButton::WithCurrencyTag(float amount, CurrencyType type) {
    const std::string rounded = ExtensionMethods::ToRoundedText(amount);
    const std::optional<std::string> tag = CurrencyTag(type);
    return tag ? rounded + " " + *tag : rounded;
}

// The main amount arrives already formatted because a currency may carry its picture; the other
// two are formatted here. For 80 out of an undiscounted 100, the texts get the given content, the
// rounded 100 and "20%".
void ShopBuyButton::ShowAmount(const DiscountableValueText& texts,
                               const ShopProductSO::DiscountableValue& amount,
                               const std::string& valueContent) const {
    if (texts.valueText) {
        SetText(texts.valueText, valueContent);
    }
    if (texts.originalValueText) {
        SetText(texts.originalValueText, ExtensionMethods::ToRoundedText(amount.originalValue));
    }
    if (texts.discountRateText) {
        SetDiscountRateText(texts.discountRateText, amount.DiscountRate());
    }
}

// Driven by the texts, not by the product: a reward without texts is not shown, and texts whose
// key the product lacks are left as they are.
template <class Key, class Texts>
void ShopBuyButton::ShowContents(const TextsOf<Key, Texts>& texts,
                                 const ShopProductSO::Contents<Key>& contents) const {
    for (const auto& [key, shown] : texts) {
        ShopProductSO::DiscountableValue amount;
        if (!contents.TryGetValue(key, amount)) {
            continue;
        }
        std::string valueContent = ExtensionMethods::ToRoundedText(amount.value);
        // Decided at compile time because only currency texts have isShowCurrencyIcon, and only
        // their key is a CurrencyType; an ordinary if would not compile for items and counters.
        if constexpr (std::is_same_v<Texts, CurrencyDiscountableValueText>) {
            if (shown.isShowCurrencyIcon) {
                valueContent = WithCurrencyTag(amount.value, key);
            }
        }
        ShowAmount(shown, amount, valueContent);
    }
}

// Needs a product, which OnEnable checks and OverrideSetup demands. The price is not written here;
// derived buttons reach its texts through PriceTxt(). Interactivity is settled before onSetupView,
// so listeners get the button after both steps.
void ShopBuyButton::SetupView() {
    ShowContents(currencyItemValueTxtDic, shopProductSO->CurrencyItems());
    ShowContents(generalItemValueTxtDic, shopProductSO->GeneralItems());
    ShowContents(consumableItemValueTxtDic, shopProductSO->ConsumableItems());
    if (productIcon) {
        productIcon->SetSprite(shopProductSO->Icon());
    }
    CheckButtonInteractive();
    onSetupView.Invoke(shopProductSO);
}
