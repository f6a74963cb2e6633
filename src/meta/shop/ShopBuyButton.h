#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "core/data/SerializedDictionary.h"
#include "engine/object/EventList.h"
#include "engine/scene/Component.h"
#include "engine/text/TextGraphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/controls/Button.h"
#include "meta/shop/ShopProductSO.h"

/// Shows a product on a shop button: its icon, and the amounts, undiscounted amounts and discounts of what
/// it gives. A text authored with "{value}" keeps its words around the amount; any other text is replaced
/// whole. What a press does is up to the kind of button.
class ShopBuyButton : public Engine::Component {
public:
    /// The texts of one amount; each may be left out.
    class DiscountableValueText {
    public:
        static void Describe(Engine::Type<DiscountableValueText>& type);

        Engine::Ref<Engine::TextGraphic> valueText;
        Engine::Ref<Engine::TextGraphic> originalValueText;
        Engine::Ref<Engine::TextGraphic> discountRateText;
    };

    /// The texts of a currency amount, which may show the currency's picture after the amount.
    class CurrencyDiscountableValueText : public DiscountableValueText {
    public:
        static void Describe(Engine::Type<CurrencyDiscountableValueText>& type);

        bool isShowCurrencyIcon = false;
    };

    template <class Key, class Texts>
    using TextsOf = Quenloft::SerializedDataStructure::SerializedDictionary<Key, Texts>;
    using EmitPoints =
        Quenloft::SerializedDataStructure::SerializedDictionary<CurrencyType,
                                                                Engine::Ref<Engine::RectTransform>>;

    /// What a text's template has where the amount goes.
    static constexpr std::string_view bindingKey = "{value}";

    static void Describe(Engine::Type<ShopBuyButton>& type);

    Engine::Ref<ShopProductSO> GetShopProductSO() const { return shopProductSO; }
    /// Where each currency's reward icons would start from.
    const EmitPoints& CurrencyEmitPoints() const { return currencyEmitPoints; }

    virtual bool IsInteractiable() const;
    /// Ignored while the button is locked.
    virtual void SetIsInteractiable(bool value);
    bool IsLockBtn() const { return isLockBtn; }
    void SetIsLockBtn(bool value);

    virtual void SetupView();
    virtual void OnButtonClicked() {}
    /// Shows another product, which must not be none.
    virtual void OverrideSetup(Engine::Ref<ShopProductSO> product);

    Engine::EventList<bool> onInteractiveChanged;
    Engine::EventList<Engine::Ref<ShopProductSO>> onSetupView;

protected:
    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override;

    virtual void SubscribeEvents();
    virtual void UnsubscribeEvents();
    virtual void CheckButtonInteractive() {}

    /// Shows `content` in the text's template, or alone when it has none.
    void SetText(const Engine::Ref<Engine::TextGraphic>& text, std::string_view content) const;
    void SetDiscountRateText(const Engine::Ref<Engine::TextGraphic>& text, float rate) const;
    /// The rich-text picture of the currency; none without a currency manager.
    static std::optional<std::string> CurrencyTag(CurrencyType type);
    /// The amount in the game's short form, then the picture when there is one.
    static std::string WithCurrencyTag(float amount, CurrencyType type);

    Engine::Ref<Engine::Button> GetButton() const { return button; }
    const DiscountableValueText& PriceTxt() const { return priceTxt; }

private:
    void FindCustomizedTexts();
    void RememberTemplates(const DiscountableValueText& texts);
    void ShowAmount(const DiscountableValueText& texts, const ShopProductSO::DiscountableValue& amount,
                    const std::string& valueContent) const;
    template <class Key, class Texts>
    void ShowContents(const TextsOf<Key, Texts>& texts, const ShopProductSO::Contents<Key>& contents) const;

    Engine::Ref<ShopProductSO> shopProductSO;
    Engine::Ref<Engine::Button> button;
    EmitPoints currencyEmitPoints;
    Engine::Ref<Engine::Image> productIcon;
    DiscountableValueText priceTxt;
    TextsOf<CurrencyType, CurrencyDiscountableValueText> currencyItemValueTxtDic;
    TextsOf<Engine::Ref<ItemSO>, DiscountableValueText> generalItemValueTxtDic;
    TextsOf<Engine::Ref<PPrefIntVariable>, DiscountableValueText> consumableItemValueTxtDic;

    /// Each text that had "{value}" when the button woke, with that text as its template.
    std::unordered_map<Engine::Ref<Engine::TextGraphic>, std::string> customizedTextDic;
    bool hasSetup = false;
    bool isLockBtn = false;
};
