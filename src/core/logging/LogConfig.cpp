#include "core/logging/LogConfig.h"

#include "engine/content/Type.h"

void Describe(Engine::Enum<StackTraceLogType>& type) {
    using enum StackTraceLogType;
    type.Flags().Members<Error, Assert, Warning, Log, Exception>();
}

void LogConfig::Describe(Engine::Type<LogConfig>& type) {
    type.Field("isEnableLogOnBuild", &LogConfig::m_IsEnableLogOnBuild);
    type.Field("isSaveLogFile", &LogConfig::m_IsSaveLogFile);
    type.Field("saveStackTraceLogType", &LogConfig::m_SaveStackTraceLogType);
}
