#include "meta/RegisterTypes.h"

#include "core/events/EventCodeAttribute.h"
#include "engine/content/Type.h"
#include "engine/content/TypeRegistry.h"
#include "meta/gacha/GachaCard.h"
#include "meta/gacha/GachaCardTemplates.h"
#include "meta/gacha/GachaItemSO.h"
#include "meta/gacha/GachaPack.h"
#include "meta/gacha/GachaPacksList.h"
#include "meta/items/ImageItemModule.h"
#include "meta/items/ItemSO.h"
#include "meta/items/NameItemModule.h"
#include "meta/items/RarityItemModule.h"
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
#include "meta/packdock/TestPackDockSystem.h"
#include "meta/rewards/DayBasedRewardSO.h"
#include "meta/rewards/TimeBasedRewardSO.h"
#include "meta/rewards/TimeBasedTextUpdater.h"
#include "meta/rewards/UpdateTimeBasedRewardSO.h"
#include "meta/unpack/AbstractPack.h"

namespace {

void RegisterItems(Engine::TypeRegistry& types) {
    types.Add<ItemSO, ItemModule, NameItemModule, ImageItemModule, MonoImageItemModule, RarityItemModule>();
}

void RegisterGacha(Engine::TypeRegistry& types) {
    using namespace GachaSystem::Core;
    types.Add<GachaItemSO, GachaCard, GachaCardTemplates, GachaPack, GachaPack::GuaranteedCardsCount>();
}

void RegisterPackDock(Engine::TypeRegistry& types) {
    // The pack list lives with the packs, and serves the dock alone.
    types.Add<GachaSystem::Core::GachaPacksList>();
    types.Add<GachaPackDockSO, GachaPackDockData, GachaPackDockSlot, PackDockManager, PackDockUI,
              PackDockSlotUI, PackDockSlotInfoUI, PackDockOpenByGemButton, PackDockOpenByAdsButton,
              PackDockReplaceUI, PackDockReplaceNodeUI, PackDockUnlockTime, PackDockQueueCounter,
              TestPackDockSystem>();
    types.AddEnum<GachaPackDockEventCode, EventCodeAttribute>();
}

void RegisterRewards(Engine::TypeRegistry& types) {
    types.Add<TimeBasedRewardSO, DayBasedRewardSO, UpdateTimeBasedRewardSO, TimeBasedTextUpdater>();
}

void RegisterUnpack(Engine::TypeRegistry& types) {
    types.Add<AbstractPack>();
}

}  // namespace

namespace Meta {

void RegisterTypes(Engine::TypeRegistry& types) {
    RegisterItems(types);
    RegisterRewards(types);
    RegisterGacha(types);
    RegisterPackDock(types);
    RegisterUnpack(types);
}

}  // namespace Meta
