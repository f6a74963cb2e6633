/*
 * Describes the identity field, and answers whether the contestant is local from that identity.
 */
#include "competition/match/PlayerInfo.h"

#include "engine/content/Type.h"

void PlayerInfo::Describe(Engine::Type<PlayerInfo>& type) {
    type.Field("personalInfo", &PlayerInfo::m_PersonalInfo);
}

bool PlayerInfo::isLocal() const {
    return m_PersonalInfo && m_PersonalInfo->isLocal();
}
