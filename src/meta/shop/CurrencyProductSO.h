#pragma once

#include "meta/shop/ShopProductSO.h"

/// An offer that is paid for with one of the game's currencies.
class CurrencyProductSO : public ShopProductSO {
public:
    static void Describe(Engine::Type<CurrencyProductSO>& type);

    /// What pays the price.
    CurrencyType GetCurrencyType() const { return currencyType; }

private:
    CurrencyType currencyType = CurrencyType::Standard;
};
