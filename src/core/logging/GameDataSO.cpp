#include "core/logging/GameDataSO.h"

#include "engine/content/Type.h"

void GameDataSO::Describe(Engine::Type<GameDataSO>& type) {
    type.Field("isDevMode", &GameDataSO::m_IsDevMode);
    type.Field("logConfig", &GameDataSO::m_LogConfig);
}
