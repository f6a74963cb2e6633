#pragma once

#include "engine/object/EventList.h"
#include "engine/scene/Component.h"
#include "shell/ads/RVButtonBehavior.h"

class ItemSO;
class PPrefBoolVariable;

/// Hands out an item's reward: when content calls Grant, or each time the rewarded ad of its button has run
/// to the end. Given a flag, it keeps a reward for the player instead of paying at once: Keep sets the flag,
/// Grant then pays only a kept reward, and the flag holds it across relaunches until the player claims it.
class ItemRewardGiver : public Engine::Component {
public:
    static void Describe(Engine::Type<ItemRewardGiver>& type);

    /// Without a flag it always grants; with one, only a kept reward, once.
    void Grant();
    /// Puts a reward aside for a later Grant; nothing without a flag.
    void Keep();
    /// Always false without a flag.
    bool IsKept() const;

    /// A reward waits for the player; also told when it starts with one.
    Engine::EventList<> OnRewardKept;
    /// Nothing waits any more, or nothing waited when it started.
    Engine::EventList<> OnNothingKept;

protected:
    void OnWake() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    void HandleAdWatched(VantorGames::Monetization::RVButtonBehavior::RewardGrantedEventData data);
    void TellKept();

    Engine::Ref<ItemSO> item;
    Engine::Ref<VantorGames::Monetization::RVButtonBehavior> rewardedAdButton;
    Engine::Ref<PPrefBoolVariable> keptFlag;
};
