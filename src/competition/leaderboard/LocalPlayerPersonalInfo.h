#pragma once

#include "competition/leaderboard/PersonalInfo.h"

class NationalFlagManagerSO;
class PPrefFloatVariable;
class PPrefStringVariable;

template <class T>
class ItemManagerSO;

/// The player on this device. It keeps nothing of its own: every answer is read afresh from the stored
/// name, points and country, and from the avatar and frame in use.
class LocalPlayerPersonalInfo : public PersonalInfo {
public:
    /// Without an avatar or frame manager the player has no avatar or frame.
    LocalPlayerPersonalInfo(Engine::Ref<PPrefStringVariable> playerNameVariable,
                            Engine::Ref<PPrefFloatVariable> playerNumOfPointsVariable,
                            Engine::Ref<ItemManagerSO<void>> avatarManagerSO,
                            Engine::Ref<ItemManagerSO<void>> frameManagerSO,
                            Engine::Ref<NationalFlagManagerSO> nationalFlagManagerSO);

    bool isLocal() const override { return true; }
    /// The stored name.
    std::string userId() const override;
    std::string name() const override;
    /// The thumbnail of the item in use; none without one.
    Engine::Ref<Engine::Sprite> avatar() const override;
    Engine::Ref<Engine::Sprite> avatarFrame() const override;
    /// The stored code, which may be empty.
    std::string countryCode() const override;
    /// The fallback's flag for a code that the table lacks.
    Engine::Ref<Engine::Sprite> nationalFlag() const override;
    /// Stored at once.
    float GetTotalNumOfPoints() const override;
    void SetTotalNumOfPoints(float amount) override;

private:
    Engine::Ref<PPrefStringVariable> m_PlayerNameVariable;
    Engine::Ref<PPrefFloatVariable> m_PlayerNumOfPointsVariable;
    Engine::Ref<ItemManagerSO<void>> m_AvatarManagerSO;
    Engine::Ref<ItemManagerSO<void>> m_FrameManagerSO;
    Engine::Ref<NationalFlagManagerSO> m_NationalFlagManagerSO;
};
