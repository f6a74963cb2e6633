/*
 * Adds the paying currency to the content fields of a shop product.
 */
#include "meta/shop/CurrencyProductSO.h"

#include "engine/content/Type.h"

void CurrencyProductSO::Describe(Engine::Type<CurrencyProductSO>& type) {
    type.Base<ShopProductSO>();
    type.Field("currencyType", &CurrencyProductSO::currencyType);
}
