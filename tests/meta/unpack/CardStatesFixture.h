#pragma once

#include <memory>
#include <string>

#include "meta/gacha/GachaCard.h"
#include "meta/unpack/UnpackFixture.h"

class GachaItemSO;

namespace Engine {
class Animator;
}

namespace VantorGames::UnpackAnimation {
class ShowingCardStateSO;
class SummaryStateSO;
}  // namespace VantorGames::UnpackAnimation

/// The pack opening with its real card and summary states. Besides the packs of UnpackFixture: an item
/// "ace" (Epic, unlocked by its first card, its manager listening), an item "duke" (Legendary, already
/// unlocked), and packs "crate" (a card of ace, a coin and a gem), "vault" (five hundred coins and a duke
/// card) and "big-N" (N different cards).
class CardStatesFixture : public UnpackFixture {
protected:
    CardStatesFixture();

    static Engine::Ref<GachaItemSO> Item(const std::string& name);
    /// A fresh card of the item.
    static std::shared_ptr<GachaSystem::Core::GachaCard> ItemCard(const std::string& item);
    /// A fresh card of that many coins.
    static std::shared_ptr<GachaSystem::Core::GachaCard> Coins(int amount);

    static Engine::Ref<VantorGames::UnpackAnimation::ShowingCardStateSO> Showing();
    static Engine::Ref<VantorGames::UnpackAnimation::SummaryStateSO> Summary();

    Engine::Ref<Engine::SceneObject> Ui(std::string_view name) const;
    Engine::Ref<Engine::RectTransform> FlyingCard() const;
    Engine::Ref<Engine::RectTransform> DroppingCard() const;
    Engine::Ref<Engine::Animator> BagAnimator();

    /// Waits out the minimum time of a shown card, and taps on.
    void TapAfterCard();
    /// Waits until the summary's grid shows, and taps on after it.
    void TapAfterSummary();
};
