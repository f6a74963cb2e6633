#pragma once

#include "core/data/VariableReference.h"
#include "core/gui/TextAdapter.h"
#include "engine/scene/Component.h"
#include "meta/items/ItemListView.h"
#include "meta/items/ItemStatusView.h"
#include "shell/ads/RVButtonBehavior.h"

namespace Engine {
class Button;
class Image;
}  // namespace Engine

/// The panel beside an item list that shows the chosen item and what the player can do with it: upgrade it
/// with its cards, unlock it with coins or gems or by watching ads, or put it in use. Looking at an item
/// takes its new badge off. Each button shows only where it applies, and one that cannot act yet is shown
/// greyed.
class ItemDetailPanel : public Engine::Component {
public:
    static void Describe(Engine::Type<ItemDetailPanel>& type);

    /// Spends the cards of the next level and moves the item up to it.
    void Upgrade();
    /// Pays the item's price, if the player can.
    void UnlockByCurrency();
    void Use();
    /// Shows the chosen item as it stands now.
    void Refresh();

    std::shared_ptr<ItemSO> Item() const { return item; }

protected:
    void OnWake() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    void OnItemSelected(ItemListView::SelectedEventData eventData);
    void OnRewardGranted(VantorGames::Monetization::RVButtonBehavior::RewardGrantedEventData data);
    void OnBalanceChanged(Quenloft::Events::ValueDataChanged<float> change);
    void FollowBalances(bool isFollowing);
    /// After an unlock: the cells show their locks again, and an item unlocked before the player's eyes is
    /// not new to them.
    void AfterUnlock();
    void ShowUnlockOptions();

    Engine::Ref<ItemListView> itemListView;
    Engine::Ref<ItemStatusView> statusView;
    Engine::Ref<Engine::Button> upgradeButton;
    /// Shown in place of the upgrade button at the highest level.
    Engine::Ref<Engine::SceneObject> maxLevelMark;
    Engine::Ref<Engine::Button> unlockButton;
    /// The picture of the price's currency.
    Engine::Ref<Engine::Image> priceIcon;
    /// Its "{value}" becomes the price.
    Quenloft::GUI::TextAdapter priceText;
    /// Shown while the balance is short of the price; its "{value}" becomes what is missing.
    Quenloft::GUI::TextAdapter missingText;
    Engine::Ref<VantorGames::Monetization::RVButtonBehavior> adsButton;
    /// Its "{value}" becomes the ads watched over those needed.
    Quenloft::GUI::TextAdapter adsText;
    /// Shown for a locked item that only its cards unlock.
    Engine::Ref<Engine::SceneObject> packsHint;
    Engine::Ref<Engine::Button> useButton;
    /// Shown in place of the use button while the item is in use.
    Engine::Ref<Engine::SceneObject> inUseMark;

    std::shared_ptr<ItemSO> item;
    bool isFollowingBalances = false;
};
