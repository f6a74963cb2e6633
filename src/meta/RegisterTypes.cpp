#include "meta/RegisterTypes.h"

#include "engine/content/Type.h"
#include "engine/content/TypeRegistry.h"
#include "meta/gacha/GachaCard.h"
#include "meta/gacha/GachaCardTemplates.h"
#include "meta/gacha/GachaItemSO.h"
#include "meta/gacha/GachaPack.h"
#include "meta/items/ImageItemModule.h"
#include "meta/items/ItemSO.h"
#include "meta/items/NameItemModule.h"
#include "meta/items/RarityItemModule.h"
#include "meta/shop/CurrencyBuyButton.h"
#include "meta/shop/CurrencyExchangePopupUI.h"
#include "meta/shop/CurrencyProductPurchasingHandler.h"
#include "meta/shop/CurrencyProductSOContainer.h"
#include "meta/shop/ShopProductExchangeRatioVariable.h"
#include "meta/unpack/AbstractPack.h"

namespace {

void RegisterItems(Engine::TypeRegistry& types) {
    types.Add<ItemSO, ItemModule, NameItemModule, ImageItemModule, MonoImageItemModule, RarityItemModule>();
}

void RegisterGacha(Engine::TypeRegistry& types) {
    using namespace GachaSystem::Core;
    types.Add<GachaItemSO, GachaCard, GachaCardTemplates, GachaPack, GachaPack::GuaranteedCardsCount>();
}

void RegisterShop(Engine::TypeRegistry& types) {
    types.Add<ShopProductSO, CurrencyProductSO, CurrencyProductSOContainer, ShopBuyButton, CurrencyBuyButton,
              CurrencyProductPurchasingHandler, ShopProductExchangeRatioVariable, CurrencyExchangePopupUI>();
}

void RegisterUnpack(Engine::TypeRegistry& types) {
    types.Add<AbstractPack>();
}

}  // namespace

namespace Meta {

void RegisterTypes(Engine::TypeRegistry& types) {
    RegisterItems(types);
    RegisterGacha(types);
    RegisterShop(types);
    RegisterUnpack(types);
}

}  // namespace Meta
