#pragma once

#include "engine/base/Enum.h"

namespace Engine {
template <class T>
class Type;
}

/// Kinds of log message, as flags. A kind's flag is 2 to the power of its Engine::LogKind.
enum class StackTraceLogType { Error = 1, Assert = 2, Warning = 4, Log = 8, Exception = 16 };

void Describe(Engine::Enum<StackTraceLogType>& type);

/// What is logged in development mode.
struct LogConfig {
    static void Describe(Engine::Type<LogConfig>& type);

    bool m_IsEnableLogOnBuild = false;
    bool m_IsSaveLogFile = false;
    /// The kinds of message whose stack trace goes into the log file too.
    StackTraceLogType m_SaveStackTraceLogType{};
};
