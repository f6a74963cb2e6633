#pragma once

#include "core/logging/LogConfig.h"

/// The developer's log file: a copy of the engine's log in the data folder's "Log", one file a run. It is
/// flushed on the bus's pause code and closed on its quit code.
namespace VantorGames::Log::VGFileLogHandler {

/// For the start of the application, before its first scene. Opens the file if GameDataSO asks for one.
void OnEngineInitialized();

/// Throws std::system_error when the folder or the file cannot be made.
void Initialize(LogConfig config);

}  // namespace VantorGames::Log::VGFileLogHandler
