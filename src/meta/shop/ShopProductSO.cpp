/*
 * Computes discounts and keeps an offer's purchase state in Preferences rather than in the asset's
 * own fields. SetIsPurchased drives it: it raises the count, tells listeners and then stores the
 * flag that IsPurchased reads. Both keys contain the asset's name, so renaming the asset starts
 * from fresh entries.
 */
#include "meta/shop/ShopProductSO.h"

#include "engine/base/Numbers.h"
#include "engine/content/Type.h"
#include "engine/storage/Preferences.h"

using namespace Engine;

void ShopProductSO::DiscountableValue::Describe(Type<DiscountableValue>& type) {
    type.Field("value", &DiscountableValue::value);
    type.Field("originalValue", &DiscountableValue::originalValue);
}

float ShopProductSO::DiscountableValue::DiscountRate() const {
    // Avoids dividing by zero for an amount authored without an undiscounted one.
    if (originalValue == 0) {
        return 0;
    }
    // An amount of 7 instead of 8 is 12.5 percent off, which rounds to 12; 5 instead of 8 is 37.5,
    // which rounds to 38.
    const float rate = (originalValue - value) / originalValue * 100.0f;
    return RoundHalfEven(rate);
}

void ShopProductSO::Describe(Type<ShopProductSO>& type) {
    type.Field("productType", &ShopProductSO::productType);
    type.Field("shopPackType", &ShopProductSO::shopPackType);
    type.Field("productName", &ShopProductSO::productName);
    type.Field("icon", &ShopProductSO::icon);
    type.Field("description", &ShopProductSO::description);
    type.Field("price", &ShopProductSO::price);
    type.Field("originalPrice", &ShopProductSO::originalPrice);
    type.Field("discountRate", &ShopProductSO::discountRate);
    type.Field("currencyItems", &ShopProductSO::currencyItems);
    type.Field("generalItems", &ShopProductSO::generalItems);
    type.Field("consumableItems", &ShopProductSO::consumableItems);
    type.Property("PurchasedTime", &ShopProductSO::PurchasedTime);
    type.Property("IsPurchased", &ShopProductSO::IsPurchased);
}

int ShopProductSO::PurchasedTime() const {
    return Preferences::GetInt(PurchasedTimeKey());
}

void ShopProductSO::SetPurchasedTime(int value) {
    Preferences::SetInt(PurchasedTimeKey(), value);
}

bool ShopProductSO::IsPurchased() const {
    return productType != ProductType::Consumable && Preferences::GetInt(IsPurchasedKey()) == 1;
}

// Listeners already see the raised count, while the flag is written after they return. False
// clears the flag but leaves the count, so true, false, true adds two.
void ShopProductSO::SetIsPurchased(bool value) {
    if (value) {
        SetPurchasedTime(PurchasedTime() + 1);
        OnProductPurchased.Invoke(Ref<ShopProductSO>(this));
    }
    if (productType != ProductType::Consumable) {
        Preferences::SetInt(IsPurchasedKey(), value ? 1 : 0);
    }
}
