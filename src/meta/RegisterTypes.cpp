#include "meta/RegisterTypes.h"

#include "core/events/EventCodeAttribute.h"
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
#include "meta/unpack/AbstractCardController.h"
#include "meta/unpack/AbstractPack.h"
#include "meta/unpack/Bag.h"
#include "meta/unpack/BagDropOnGroundFX.h"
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
#include "meta/unpack/ShowingCardToCardDroppingDownTransitionSO.h"
#include "meta/unpack/ShowingCardToCardFlyingUpTransitionSO.h"
#include "meta/unpack/ShowingCardToSummaryTransitionSO.h"
#include "meta/unpack/SpiralShapeParticleEmitter.h"
#include "meta/unpack/SummaryToEndTransitionSO.h"
#include "meta/unpack/SummaryToPrepareTransitionSO.h"
#include "meta/unpack/SummaryUI.h"
#include "meta/unpack/UnpackEventCode.h"
#include "meta/unpack/WaitForOpenStateSO.h"
#include "meta/unpack/WaitForOpenToFlyingCardTransitionSO.h"
#include "meta/unpack/WaitForOpenToSummaryTransitionSO.h"

namespace {

void RegisterItems(Engine::TypeRegistry& types) {
    types.Add<ItemSO, ItemModule, NameItemModule, ImageItemModule, MonoImageItemModule, RarityItemModule>();
}

void RegisterGacha(Engine::TypeRegistry& types) {
    using namespace GachaSystem::Core;
    types.Add<GachaItemSO, GachaCard, GachaCardTemplates, GachaPack, GachaPack::GuaranteedCardsCount>();
}

void RegisterUnpack(Engine::TypeRegistry& types) {
    using namespace VantorGames::UnpackAnimation;
    types.AddEnum<UnpackEventCode, EventCodeAttribute>();
    types.Add<AbstractPack, Bag, BagDropOnGroundFX, SpiralShapeParticleEmitter, AbstractCardController,
              OfferNewBagUI, SummaryUI, OpenPackAnimationSM>();
    types.Add<PreparingStateSO, DropBagStateSO, WaitForOpenStateSO, OfferBagStateSO, EndStateSO>();
    types.Add<
        PrepareToCardDropDownTransitionSO, PrepareToDropBagTransitionSO, DropBagToWaitForOpenTransitionSO,
        DropBagToOfferBagTransitionSO, WaitForOpenToFlyingCardTransitionSO, WaitForOpenToSummaryTransitionSO,
        OfferBagToCardFlyingUpTransitionSO, OfferBagToEndTransitionSO, CardFlyingUpToShowingCardTransitionSO,
        ShowingCardToSummaryTransitionSO, ShowingCardToCardFlyingUpTransitionSO,
        ShowingCardToCardDroppingDownTransitionSO, SummaryToPrepareTransitionSO, SummaryToEndTransitionSO>();
}

}  // namespace

namespace Meta {

void RegisterTypes(Engine::TypeRegistry& types) {
    RegisterItems(types);
    RegisterGacha(types);
    RegisterUnpack(types);
}

}  // namespace Meta
