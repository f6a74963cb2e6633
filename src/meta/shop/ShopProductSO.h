#pragma once

#include <string>

#include "core/data/SerializedDictionary.h"
#include "core/persistence/PPrefVariables.h"
#include "engine/object/CallbackList.h"
#include "engine/render/Sprite.h"
#include "meta/items/ItemSO.h"
#include "meta/shop/ProductType.h"
#include "meta/shop/ShopPackType.h"
#include "shell/economy/CurrencyType.h"

/// One offer of the shop, or a bundle of rewards elsewhere: what it gives, what it costs and how it looks.
/// How often it was bought is kept in the player's preferences, under keys made from the asset's name.
class ShopProductSO : public Engine::Asset {
public:
    /// An amount that an offer gives, with the amount it would give undiscounted.
    class DiscountableValue {
    public:
        static void Describe(Engine::Type<DiscountableValue>& type);

        /// The percentage taken off, to the nearest whole number with halves to even. Nothing is taken off
        /// what has no undiscounted amount.
        float DiscountRate() const;

        float value = 0;
        float originalValue = 0;
    };

    template <class Key>
    using Contents = Quenloft::SerializedDataStructure::SerializedDictionary<Key, DiscountableValue>;

    static void Describe(Engine::Type<ShopProductSO>& type);

    ProductType GetProductType() const { return productType; }
    ShopPackType GetShopPackType() const { return shopPackType; }
    /// Also what a spend on it is booked under.
    const std::string& ProductName() const { return productName; }
    Engine::Ref<Engine::Sprite> Icon() const { return icon; }
    const std::string& Description() const { return description; }
    float Price() const { return price; }
    float OriginalPrice() const { return originalPrice; }
    /// In percent, as authored.
    int DiscountRate() const { return discountRate; }

    const Contents<CurrencyType>& CurrencyItems() const { return currencyItems; }
    const Contents<Engine::Ref<ItemSO>>& GeneralItems() const { return generalItems; }
    /// Amounts added to stored counters, such as those of the boosters.
    const Contents<Engine::Ref<PPrefIntVariable>>& ConsumableItems() const { return consumableItems; }

    /// How many times it was marked purchased.
    int PurchasedTime() const;
    void SetPurchasedTime(int value);
    /// A consumable never reads as purchased; it only counts its purchases.
    bool IsPurchased() const;
    /// True counts a purchase and tells OnProductPurchased, whatever was stored before.
    void SetIsPurchased(bool value);

    /// Told the product each time it is marked purchased.
    Engine::CallbackList<Engine::Ref<ShopProductSO>> OnProductPurchased;

private:
    std::string PurchasedTimeKey() const { return Name() + "PurchasedTime"; }
    std::string IsPurchasedKey() const { return Name() + "_IsPurchased"; }

    ProductType productType = ProductType::Consumable;
    ShopPackType shopPackType = ShopPackType::gemPack;
    std::string productName;
    Engine::Ref<Engine::Sprite> icon;
    std::string description;
    float price = 0;
    float originalPrice = 0;
    int discountRate = 0;
    Contents<CurrencyType> currencyItems;
    Contents<Engine::Ref<ItemSO>> generalItems;
    Contents<Engine::Ref<PPrefIntVariable>> consumableItems;
};
