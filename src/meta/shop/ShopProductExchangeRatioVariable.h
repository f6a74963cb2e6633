#pragma once

#include "core/data/TypedVariables.h"
#include "meta/shop/CurrencyProductSO.h"

/// How much premium currency one unit of standard currency is worth, read from a pack of standard currency:
/// its price divided by the amount it gives. Without a pack the two are worth the same. It cannot be set.
class ShopProductExchangeRatioVariable : public FloatVariableReference {
public:
    static void Describe(Engine::Type<ShopProductExchangeRatioVariable>& type);

    float GetValue() const override;
    void SetValue(float /*value*/) override {}

private:
    void CheckStandardPackProduct() const;

    Engine::Ref<CurrencyProductSO> m_StandardPackProduct;  ///< Gives standard currency.
};
