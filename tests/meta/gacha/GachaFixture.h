#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "meta/MetaGame.h"
#include "meta/gacha/GachaCard.h"
#include "meta/gacha/GachaCardTemplates.h"
#include "meta/gacha/GachaItemSO.h"
#include "meta/items/RarityType.h"

class PPrefIntVariable;

/// A game with the three card templates, two booster counters, and gacha items written on demand. Every
/// asset lives under "gacha-test/".
class GachaFixture : public testing::Test {
protected:
    using Cards = std::vector<std::shared_ptr<GachaSystem::Core::GachaCard>>;

    GachaFixture();

    /// Writes a character or a piece of gear whose asset name is `name`. A maxed item stands at its highest
    /// level; any other has a level to go.
    void WriteItem(const std::string& name, RarityType rarity, int foundInArena = 1, bool isMaxed = false);
    /// Writes a gear manager listing nothing, to name a gear type by.
    void WriteGearType(const std::string& name);

    static Engine::Ref<GachaSystem::Core::GachaCardTemplates> Templates();
    static Engine::Ref<GachaItemSO> Item(const std::string& name);
    static Engine::Ref<PPrefIntVariable> Counter(const std::string& name);

    /// The item cards' items by name, in card order.
    static std::vector<std::string> ItemNames(const Cards& cards);
    /// The number of item cards of each rarity.
    static std::map<RarityType, int> RarityCounts(const Cards& cards);

    MetaGame game;
};
