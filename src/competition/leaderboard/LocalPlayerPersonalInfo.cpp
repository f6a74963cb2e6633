/*
 * Answers the questions of a leaderboard entry for the local player by passing each one on to the
 * stored variables and managers handed to the constructor. Nothing is cached, so a changed name,
 * item or country shows at the next call.
 */
#include "competition/leaderboard/LocalPlayerPersonalInfo.h"

#include "competition/profile/NationalFlagManagerSO.h"
#include "core/persistence/PPrefVariables.h"
#include "meta/items/ItemManagerSO.h"
#include "meta/items/ItemSOHelper.h"

using namespace Engine;

namespace {

// Shared by avatar and frame: a missing manager and a manager with no item in use both come out as
// none.
Ref<Sprite> ThumbnailInUse(Ref<ItemManagerSO<>> manager) {
    const std::shared_ptr<ItemSO> item = manager ? manager->CurrentItemInUse() : nullptr;
    return item ? ItemSOHelper::GetThumbnailImage(*item) : nullptr;
}

}  // namespace

// The name, points and flag references are used without a check later on, so they must be set;
// PlayerDatabaseSO::CheckFields demands the same three.
LocalPlayerPersonalInfo::LocalPlayerPersonalInfo(Ref<PPrefStringVariable> playerNameVariable,
                                                 Ref<PPrefFloatVariable> playerNumOfPointsVariable,
                                                 Ref<ItemManagerSO<>> avatarManagerSO,
                                                 Ref<ItemManagerSO<>> frameManagerSO,
                                                 Ref<NationalFlagManagerSO> nationalFlagManagerSO)
    : m_PlayerNameVariable(playerNameVariable),
      m_PlayerNumOfPointsVariable(playerNumOfPointsVariable),
      m_AvatarManagerSO(avatarManagerSO),
      m_FrameManagerSO(frameManagerSO),
      m_NationalFlagManagerSO(nationalFlagManagerSO) {}

// The id is the name itself, so a renamed player also answers to a new id.
std::string LocalPlayerPersonalInfo::userId() const {
    return m_PlayerNameVariable->GetValue();
}

std::string LocalPlayerPersonalInfo::name() const {
    return m_PlayerNameVariable->GetValue();
}

Ref<Sprite> LocalPlayerPersonalInfo::avatar() const {
    return ThumbnailInUse(m_AvatarManagerSO);
}

Ref<Sprite> LocalPlayerPersonalInfo::avatarFrame() const {
    return ThumbnailInUse(m_FrameManagerSO);
}

std::string LocalPlayerPersonalInfo::countryCode() const {
    return m_NationalFlagManagerSO->PlayerCountryCode()->GetValue();
}

Ref<Sprite> LocalPlayerPersonalInfo::nationalFlag() const {
    return m_NationalFlagManagerSO->GetNationalFlag(countryCode());
}

// Passed on as stored, NaN included; the leaderboard's sort copes with that.
float LocalPlayerPersonalInfo::GetTotalNumOfPoints() const {
    return m_PlayerNumOfPointsVariable->GetValue();
}

void LocalPlayerPersonalInfo::SetTotalNumOfPoints(float amount) {
    m_PlayerNumOfPointsVariable->SetValue(amount);
}
