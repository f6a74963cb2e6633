/*
 * Fills one TypeRegistry with the types of the meta-game. RegisterTypes is the way in: it passes
 * the same registry by reference through seven helpers, one for each feature area, which keep no
 * state of their own and return nothing. Classes go in as template arguments of Add, and enums
 * through AddEnum together with EventCodeAttribute, so the whole list is fixed at compile time. A
 * class that is declared and included but not named in a helper is not added here.
 */
#include "meta/RegisterTypes.h"

#include "core/events/EventCodeAttribute.h"
#include "engine/content/Type.h"
#include "engine/content/TypeRegistry.h"
#include "meta/arenas/DroneArenaSO.h"
#include "meta/arenas/DroneTournamentSO.h"
#include "meta/arenas/LevelWinMatchReward.h"
#include "meta/arenas/PvPArenaVariable.h"
#include "meta/gacha/BaseGachaPack.h"
#include "meta/gacha/GachaCard.h"
#include "meta/gacha/GachaCardGenerator.h"
#include "meta/gacha/GachaCardTemplates.h"
#include "meta/gacha/GachaCard_Booster.h"
#include "meta/gacha/GachaCard_Currency.h"
#include "meta/gacha/GachaCard_GachaItem.h"
#include "meta/gacha/GachaItemCardRewardModule.h"
#include "meta/gacha/GachaItemManagerSO.h"
#include "meta/gacha/GachaItemSO.h"
#include "meta/gacha/GachaPack.h"
#include "meta/gacha/GachaPacksCollection.h"
#include "meta/gacha/GachaPacksList.h"
#include "meta/gacha/GachaUpgradableItemModule.h"
#include "meta/gacha/ManualGachaPack.h"
#include "meta/gacha/ProductCardGenerator.h"
#include "meta/gacha/RandomGachaPackRewardModule.h"
#include "meta/gacha/RandomPackWithConditionStrategySO.h"
#include "meta/gacha/Requirement_GachaCard.h"
#include "meta/items/CardItemModule.h"
#include "meta/items/CollectionEventCode.h"
#include "meta/items/CompositeRequirement.h"
#include "meta/items/CurrencyPunishmentModule.h"
#include "meta/items/CurrencyRewardModule.h"
#include "meta/items/FormItemModule.h"
#include "meta/items/GachaUpgradeRequirementData.h"
#include "meta/items/ImageItemModule.h"
#include "meta/items/ItemCell.h"
#include "meta/items/ItemCursor.h"
#include "meta/items/ItemDetailPanel.h"
#include "meta/items/ItemListView.h"
#include "meta/items/ItemManagementEventCode.h"
#include "meta/items/ItemManagerSO.h"
#include "meta/items/ItemManagerTabs.h"
#include "meta/items/ItemRewardGiver.h"
#include "meta/items/ItemSO.h"
#include "meta/items/ItemSOVariable.h"
#include "meta/items/ItemStatusView.h"
#include "meta/items/ModelPrefabItemModule.h"
#include "meta/items/MultiImageItemModule.h"
#include "meta/items/NameItemModule.h"
#include "meta/items/NewItemModule.h"
#include "meta/items/PPrefItemSOVariable.h"
#include "meta/items/PvPBoosterRewardModule.h"
#include "meta/items/RarityItemModule.h"
#include "meta/items/Requirement.h"
#include "meta/items/Requirement_Currency.h"
#include "meta/items/Requirement_RewardedAd.h"
#include "meta/items/UnlockableItemModule.h"
#include "meta/items/UpgradableItemModule.h"
#include "meta/packdock/GachaPackDockData.h"
#include "meta/packdock/GachaPackDockEventCode.h"
#include "meta/packdock/GachaPackDockSO.h"
#include "meta/packdock/GachaPackDockSlot.h"
#include "meta/packdock/PackDockManager.h"
#include "meta/packdock/PackDockOpenByAdsButton.h"
#include "meta/packdock/PackDockOpenByGemButton.h"
#include "meta/packdock/PackDockQueueCounter.h"
#include "meta/packdock/PackDockReplaceNodeUI.h"
#include "meta/packdock/PackDockReplaceUI.h"
#include "meta/packdock/PackDockSlotInfoUI.h"
#include "meta/packdock/PackDockSlotUI.h"
#include "meta/packdock/PackDockUI.h"
#include "meta/packdock/PackDockUnlockTime.h"
#include "meta/packdock/PendingPackOffer.h"
#include "meta/packdock/TestPackDockSystem.h"
#include "meta/rewards/DayBasedRewardSO.h"
#include "meta/rewards/TimeBasedRewardSO.h"
#include "meta/rewards/TimeBasedTextUpdater.h"
#include "meta/rewards/UpdateTimeBasedRewardSO.h"
#include "meta/shop/CurrencyBuyButton.h"
#include "meta/shop/CurrencyExchangePopupUI.h"
#include "meta/shop/CurrencyProductPurchasingHandler.h"
#include "meta/shop/CurrencyProductSOContainer.h"
#include "meta/shop/ShopProductExchangeRatioVariable.h"
#include "meta/shop/ShopPurchaseListener.h"
#include "meta/unpack/AbstractCardController.h"
#include "meta/unpack/AbstractPack.h"
#include "meta/unpack/Bag.h"
#include "meta/unpack/BagDropOnGroundFX.h"
#include "meta/unpack/CardController.h"
#include "meta/unpack/CardDropDownStateSO.h"
#include "meta/unpack/CardEffectStateSO.h"
#include "meta/unpack/CardFlyingUpStateSO.h"
#include "meta/unpack/CardFlyingUpToShowingCardTransitionSO.h"
#include "meta/unpack/DropBagStateSO.h"
#include "meta/unpack/DropBagToOfferBagTransitionSO.h"
#include "meta/unpack/DropBagToWaitForOpenTransitionSO.h"
#include "meta/unpack/EndStateSO.h"
#include "meta/unpack/OfferBagStateSO.h"
#include "meta/unpack/OfferBagToCardFlyingUpTransitionSO.h"
#include "meta/unpack/OfferBagToEndTransitionSO.h"
#include "meta/unpack/OfferNewBagUI.h"
#include "meta/unpack/OpenPackAnimationSM.h"
#include "meta/unpack/PrepareToCardDropDownTransitionSO.h"
#include "meta/unpack/PrepareToDropBagTransitionSO.h"
#include "meta/unpack/PreparingStateSO.h"
#include "meta/unpack/ShowingCardStateSO.h"
#include "meta/unpack/ShowingCardToCardDroppingDownTransitionSO.h"
#include "meta/unpack/ShowingCardToCardFlyingUpTransitionSO.h"
#include "meta/unpack/ShowingCardToSummaryTransitionSO.h"
#include "meta/unpack/SpiralShapeParticleEmitter.h"
#include "meta/unpack/SummaryStateSO.h"
#include "meta/unpack/SummaryToEndTransitionSO.h"
#include "meta/unpack/SummaryToPrepareTransitionSO.h"
#include "meta/unpack/SummaryUI.h"
#include "meta/unpack/UnpackEventCode.h"
#include "meta/unpack/WaitForOpenStateSO.h"
#include "meta/unpack/WaitForOpenToFlyingCardTransitionSO.h"
#include "meta/unpack/WaitForOpenToSummaryTransitionSO.h"

namespace {

// Takes the types that the other areas build on. ItemSO is the clearest case: PvPArenaSO and
// PvPTournamentSO both name it as their base when they describe themselves.
void RegisterItems(Engine::TypeRegistry& types) {
    types.Add<ItemSO, ItemModule, NameItemModule, ImageItemModule, MonoImageItemModule, RarityItemModule>();
    // SpriteBlock is nested in its module and still has an entry of its own, as naming the outer
    // class does not name the inner one. The empty angle brackets pick the default template
    // arguments; an instantiation with other arguments is a different type and would need a
    // separate entry.
    types.Add<MultiImageItemModule, MultiImageItemModule::SpriteBlock, ModelPrefabItemModule<>,
              GameObjectModelPrefabItemModule, FormItemModule<>, BaseForm, ItemSOVariable,
              ItemSOVariableReference>();
    types.Add<UnlockableItemModule, UpgradableItemModule, GachaUpgradeRequirementData, CardItemModule,
              NewItemModule>();
    // An arena holds its entry tree as a pointer to Requirement, so the field's type does not tell
    // which concrete class is in it. The concrete requirements are therefore listed beside their
    // base, and one more of them, Requirement_GachaCard, is added with the gacha types.
    types.Add<Requirement, CompositeRequirement, Requirement_Currency, Requirement_RewardedAd,
              Requirement_Empty>();
    // The same holds for rewards and punishments, which an arena keeps as lists of IReward and
    // IPunishment pointers. CurrencyRewardModule matters to a won match, which picks out the
    // rewards of that class and grants those alone.
    types.Add<RewardModule, PunishmentModule, CurrencyRewardModule, PvPBoosterRewardModule,
              CurrencyPunishmentModule>();
    // ItemManagerSO is a template too, and is entered with its default arguments.
    types.Add<ItemListSO, ItemManagerSO<>, PPrefItemSOVariable>();
    types.Add<ItemCell, ItemListView, ItemCursor>();
    types.Add<ItemRewardGiver>();
    types.Add<ItemStatusView, ItemDetailPanel, ItemManagerTabs>();
    // An enum takes a call of its own, with the attribute type as the second argument. Four enums
    // are added in this way: two here, one for the pack dock and one for unpacking.
    types.AddEnum<ItemManagementEventCode, EventCodeAttribute>();
    types.AddEnum<CollectionEventCode, EventCodeAttribute>();
}

// Needs no using directive, as the arena types are in the global namespace.
void RegisterArenas(Engine::TypeRegistry& types) {
    // PvPArenaSO has pure virtual methods and cannot be created by itself; it is listed as the
    // base that DroneArenaSO names in its description. DroneTournamentSO adds no member to
    // PvPTournamentSO, but it is a distinct type and has its own entry. LevelWinMatchReward is a
    // scene component rather than an asset, and is kept here because it counts its wins in an
    // arena.
    types.Add<PvPArenaSO, PvPTournamentSO, PvPArenaVariable, DroneArenaSO, DroneTournamentSO,
              LevelWinMatchReward>();
}

void RegisterGacha(Engine::TypeRegistry& types) {
    using namespace GachaSystem::Core;
    // The using directive above ends with this function, so gacha names can stand bare here while
    // RegisterPackDock has to spell out the namespace. GuaranteedCardsCount is nested in GachaPack
    // and is named separately.
    types.Add<GachaItemSO, GachaCard, GachaCardTemplates, GachaPack, GachaPack::GuaranteedCardsCount>();
    // Modules and requirements that extend the item system are added here with the gacha types
    // instead of in RegisterItems.
    types.Add<Requirement_GachaCard, GachaItemCardRewardModule, CardUpgradableItemModule, CharacterManagerSO,
              GearManagerSO>();
    types.Add<GachaCard_Booster, GachaCard_Currency, GachaCard_GachaItem, GachaCardGenerator,
              ProductCardGenerator>();
    // RandomGachaPackRewardModule is the link from an arena to its packs: the arena looks for the
    // first reward of this class and asks it for the GachaPacksCollection. Both ends of that link
    // are added in this call.
    types.Add<ManualGachaPack, BaseGachaPack, GachaPacksCollection, RandomPackStrategySO,
              RandomPackWithConditionStrategySO, RandomGachaPackRewardModule>();
}

// Takes the shop's product assets together with the buttons, popup and handlers that work on them,
// all in one call.
void RegisterShop(Engine::TypeRegistry& types) {
    types.Add<ShopProductSO, CurrencyProductSO, CurrencyProductSOContainer, ShopBuyButton, CurrencyBuyButton,
              CurrencyProductPurchasingHandler, ShopProductExchangeRatioVariable, CurrencyExchangePopupUI,
              ShopPurchaseListener>();
}

void RegisterPackDock(Engine::TypeRegistry& types) {
    // The pack list lives with the packs, and serves the dock alone.
    types.Add<GachaSystem::Core::GachaPacksList>();
    // PackDockManager is what a won match asks to take its pack. The data, the slots and the views
    // of the dock are added along with it.
    types.Add<GachaPackDockSO, GachaPackDockData, GachaPackDockSlot, PackDockManager, PackDockUI,
              PackDockSlotUI, PackDockSlotInfoUI, PackDockOpenByGemButton, PackDockOpenByAdsButton,
              PackDockReplaceUI, PackDockReplaceNodeUI, PackDockUnlockTime, PackDockQueueCounter,
              TestPackDockSystem>();
    // Not a part of the call above, though it goes into the same registry.
    types.Add<PendingPackOffer>();
    types.AddEnum<GachaPackDockEventCode, EventCodeAttribute>();
}

// Has neither enums nor a namespace to open, so one call covers the area.
void RegisterRewards(Engine::TypeRegistry& types) {
    types.Add<TimeBasedRewardSO, DayBasedRewardSO, UpdateTimeBasedRewardSO, TimeBasedTextUpdater>();
}

// The directive opens the animation's namespace for this function alone, which keeps its many
// state and transition names out of the other helpers.
void RegisterUnpack(Engine::TypeRegistry& types) {
    using namespace VantorGames::UnpackAnimation;
    types.AddEnum<UnpackEventCode, EventCodeAttribute>();
    types.Add<AbstractPack, Bag, BagDropOnGroundFX, SpiralShapeParticleEmitter, AbstractCardController,
              OfferNewBagUI, SummaryUI, OpenPackAnimationSM, CardController>();
    // The states are spread over this call and the next, ten in all if CardEffectStateSO is
    // counted. The split only keeps the lists short.
    types.Add<PreparingStateSO, DropBagStateSO, WaitForOpenStateSO, OfferBagStateSO, EndStateSO>();
    types.Add<CardEffectStateSO, CardFlyingUpStateSO, CardDropDownStateSO, ShowingCardStateSO,
              SummaryStateSO>();
    // Each transition is a class of its own, fourteen in this call. Adding a state above does not
    // bring in the transitions that lead to or from it; a new one has to be named here as well.
    types.Add<
        PrepareToCardDropDownTransitionSO, PrepareToDropBagTransitionSO, DropBagToWaitForOpenTransitionSO,
        DropBagToOfferBagTransitionSO, WaitForOpenToFlyingCardTransitionSO, WaitForOpenToSummaryTransitionSO,
        OfferBagToCardFlyingUpTransitionSO, OfferBagToEndTransitionSO, CardFlyingUpToShowingCardTransitionSO,
        ShowingCardToSummaryTransitionSO, ShowingCardToCardFlyingUpTransitionSO,
        ShowingCardToCardDroppingDownTransitionSO, SummaryToPrepareTransitionSO, SummaryToEndTransitionSO>();
}

}  // namespace

namespace Meta {

// Items go first, so that ItemSO is in the registry before the arena types that derive from it. A
// helper for a new area has to be called from here, as the helpers are local to this source and
// nothing else can reach them.
void RegisterTypes(Engine::TypeRegistry& types) {
    RegisterItems(types);
    RegisterArenas(types);
    RegisterGacha(types);
    RegisterShop(types);
    RegisterRewards(types);
    RegisterPackDock(types);
    RegisterUnpack(types);
}

}  // namespace Meta
