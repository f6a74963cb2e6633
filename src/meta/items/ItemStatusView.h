#pragma once

#include <memory>
#include <vector>

#include "core/data/SerializedDictionary.h"
#include "core/gui/TextAdapter.h"
#include "engine/base/Color.h"
#include "engine/scene/Component.h"
#include "meta/items/ItemCell.h"
#include "meta/items/RarityType.h"

class CardItemModule;
class NewItemModule;
class UnlockableItemModule;
class UpgradableItemModule;

namespace Engine {
class Graphic;
class Image;
}  // namespace Engine

/// Shows where one item stands in the player's collection: its name, picture and rarity, its level and the
/// cards held against those that the next level asks for, its new badge, whether it is in use, and while it
/// is locked what unlocks it. It follows the item's cards, level, badge and lock as they change. Every part
/// is optional; beside an item cell it shows that cell's item.
class ItemStatusView : public Engine::Component {
public:
    using RarityColors = Quenloft::SerializedDataStructure::SerializedDictionary<RarityType, Engine::Color>;

    static void Describe(Engine::Type<ItemStatusView>& type);

    /// The manager tells which of its items is in use; without one no item shows as in use.
    void SetItem(std::shared_ptr<ItemSO> item, Engine::Ref<ItemManagerSO<>> itemManagerSO);
    std::shared_ptr<ItemSO> Item() const { return item; }
    /// Shows the item as it stands now.
    void Refresh();

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    void Follow(bool isFollowing);
    void ShowProgress();
    std::string UnlockDescription() const;
    void OnCardsChanged(CardItemModule& module);
    void OnLevelChanged(UpgradableItemModule& module);
    void OnNewStateChanged(NewItemModule& module);
    void OnUnlocked(UnlockableItemModule& module);

    /// Optional: the cell whose item it shows.
    Engine::Ref<ItemCell> itemCell;
    Quenloft::GUI::TextAdapter nameText;
    Engine::Ref<Engine::Image> thumbnailImage;
    Quenloft::GUI::TextAdapter rarityText;
    /// Takes the rarity's colour.
    Engine::Ref<Engine::Graphic> rarityGraphic;
    RarityColors rarityColors;
    /// Its "{value}" becomes the level.
    Quenloft::GUI::TextAdapter levelText;
    /// Its "{value}" becomes the cards held over those needed, or the word for the highest level.
    Quenloft::GUI::TextAdapter cardsText;
    /// Filled as far as the cards held go towards the next level.
    Engine::Ref<Engine::Image> cardsFill;
    /// Shown while the cards are enough for the next level.
    Engine::Ref<Engine::SceneObject> upgradableMark;
    Engine::Ref<Engine::SceneObject> newBadge;
    Engine::Ref<Engine::SceneObject> inUseMark;
    /// Shown only while the item is owned, and those below only while it is locked.
    std::vector<Engine::Ref<Engine::SceneObject>> ownedObjects;
    std::vector<Engine::Ref<Engine::SceneObject>> lockedObjects;
    /// Its "{value}" becomes what unlocks the item: a price, the ads to watch, or its cards in packs.
    Quenloft::GUI::TextAdapter unlockText;

    std::shared_ptr<ItemSO> item;
    Engine::Ref<ItemManagerSO<>> itemManagerSO;
    bool isFollowingUse = false;
};
