#pragma once

#include "core/helpers/SingletonSO.h"
#include "core/logging/LogConfig.h"

/// The development-mode switch, and the logging switches that depend on it.
class GameDataSO : public SingletonSO<GameDataSO> {
public:
    static void Describe(Engine::Type<GameDataSO>& type);

    bool IsDevMode() const { return m_IsDevMode; }
    bool IsEnableLogOnBuild() const { return m_IsDevMode && m_LogConfig.m_IsEnableLogOnBuild; }
    bool IsSaveLogFile() const { return m_IsDevMode && m_LogConfig.m_IsSaveLogFile; }
    LogConfig GetLogConfig() const { return m_LogConfig; }

private:
    bool m_IsDevMode = false;
    LogConfig m_LogConfig;
};
