/*
 * Grants a chest's random pack reward and watches the event bus: a drawn pack has to reach the
 * unpack start event as a one-element list that carries the reward's resource location, and a draw
 * that yields nothing has to leave the bus silent. A last check asks an arena which collection its
 * rewards name. The fixture writes the packs and collections as content first, and the tests then
 * author a chest or an arena that refers to them by path.
 */
#include "meta/gacha/RandomGachaPackRewardModule.h"

#include <gtest/gtest.h>

#include "meta/BusLog.h"
#include "meta/MetaGame.h"
#include "meta/arenas/PvPArenaSO.h"
#include "meta/gacha/GachaPack.h"
#include "meta/gacha/GachaPacksCollection.h"
#include "meta/unpack/UnpackEventCode.h"
#include "shell/economy/ResourceLocationProvider.h"

using namespace Engine;
using namespace GachaSystem::Core;

namespace {

/// A chest item whose reward is a pack of the "sure" collection, which always draws its one pack, and an
/// "empty" collection whose weights never reach a draw.
class RandomGachaPackRewardModuleTest : public testing::Test {
protected:
    RandomGachaPackRewardModuleTest() {
        game.Write("assets/reward-test/plain.yaml", "RandomPackStrategySO: {}");
        game.Write("assets/reward-test/pack.yaml", "GachaPack: {}");
        game.Write("assets/reward-test/sure.yaml", R"(
            GachaPacksCollection:
              randomPackStrategySO: reward-test/plain
              packRngInfos: [{pack: reward-test/pack, probability: 1}]
        )");
        // The entry is the same as in the sure collection, but with probability 0, so the draw
        // comes up empty although the list is not.
        game.Write("assets/reward-test/empty.yaml", R"(
            GachaPacksCollection:
              randomPackStrategySO: reward-test/plain
              packRngInfos: [{pack: reward-test/pack, probability: 0}]
        )");
    }

    // The name goes into both the asset path and the YAML: "sure" authors reward-test/chest-sure,
    // whose module points at reward-test/sure. It has to be a collection the constructor has
    // written.
    std::shared_ptr<RandomGachaPackRewardModule> Reward(const std::string& collection) {
        return game
            .Author<ItemSO>("reward-test/chest-" + collection, R"(
                ItemSO: {itemModules: [RandomGachaPackRewardModule: {gachaPackCollection: reward-test/)" +
                                                                   collection + "}]}")
            ->GetModule<RandomGachaPackRewardModule>();
    }

    MetaGame game;
};

}  // namespace

TEST_F(RandomGachaPackRewardModuleTest, GrantingHandsOneDrawnPackWithTheRewardsLocationToThePackOpening) {
    // The log has to stand before the grant, since it is read for what was raised during it.
    const BusLog log(UnpackEventCode::OnUnpackStart);
    const auto reward = Reward("sure");
    const auto location = std::make_shared<ResourceLocationProvider>(ResourceLocation::PvP, "arena-2");
    reward->SetResourceLocationProvider(location);

    reward->GrantReward();

    // An assertion rather than an expectation, because the next line indexes the first raise.
    ASSERT_EQ(log.raises.size(), 1u);
    const Payload& payload = log.raises[0];
    ASSERT_EQ(payload.Size(), 3);
    // The start event takes three arguments, and this reward fills the middle one, the list of
    // packs.
    EXPECT_TRUE(payload[0].IsNone());
    EXPECT_TRUE(payload[2].IsNone());
    const auto packs = payload.TryGet<std::vector<std::shared_ptr<GachaPack>>>(1);
    ASSERT_TRUE(packs);
    ASSERT_EQ(packs->size(), 1u);
    EXPECT_EQ(Ref((*packs)[0]), Content::Load<GachaPack>("reward-test/pack"));
    EXPECT_EQ((*packs)[0]->ResourceLocationProvider(), location);
}

TEST_F(RandomGachaPackRewardModuleTest, NoPackDrawnMeansNothingGrantedAndNothingRaised) {
    const BusLog log(UnpackEventCode::OnUnpackStart);

    Reward("empty")->GrantReward();

    EXPECT_TRUE(log.raises.empty());
}

TEST_F(RandomGachaPackRewardModuleTest, AnArenaNamesTheCollectionOfItsFirstPackReward) {
    // The currency reward comes before both pack rewards, and the two name different collections,
    // so neither the first reward of any kind nor the last pack reward would pass.
    const auto withPacks = game.Author<PvPArenaSO>("reward-test/yard", R"(
        DroneArenaSO:
          rewardItems:
            - CurrencyRewardModule: {amount: 30}
            - RandomGachaPackRewardModule: {gachaPackCollection: reward-test/empty}
            - RandomGachaPackRewardModule: {gachaPackCollection: reward-test/sure}
    )");
    const auto withoutPacks = game.Author<PvPArenaSO>("reward-test/pit", R"(
        DroneArenaSO: {rewardItems: [CurrencyRewardModule: {amount: 30}]}
    )");

    EXPECT_EQ(withPacks->GachaPackCollection(), Content::Load<GachaPacksCollection>("reward-test/empty"));
    // Without a pack reward the arena answers null instead of failing.
    EXPECT_EQ(withoutPacks->GachaPackCollection(), nullptr);
}
