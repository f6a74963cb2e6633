#pragma once

#include <array>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>

#include "core/logging/LogConfig.h"
#include "engine/base/Culture.h"
#include "engine/base/Log.h"
#include "engine/services/Clock.h"

namespace VantorGames::Log {

/// A text file of log messages. It is made on the main thread, and may then be used on any. What the file
/// system refuses is thrown as std::system_error.
class LogFile {
public:
    /// Adds to the file if it exists.
    LogFile(const std::filesystem::path& path, LogConfig config);

    // Each does nothing once the file is closed.
    void OnLogMessageReceived(const Engine::LogEntry& entry);
    void Flush();
    void Close();

private:
    static constexpr size_t k_OneKb = 1024;
    static constexpr size_t k_BufferSize = 16 * k_OneKb;

    bool SavesStackTraceOf(const Engine::LogEntry& entry) const;

    const LogConfig m_LogConfig;
    // The application's own clock and culture can be reached from the main thread only.
    const std::shared_ptr<const Engine::IClock> clock = Engine::Clock::Current();
    const Engine::Culture culture = Engine::Culture::Current();

    std::mutex lock;  ///< Guards what follows.
    std::string m_StringBuilder;
    std::array<char, k_BufferSize> fileBuffer{};  ///< Outlives the writer, which empties it when it closes.
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> m_StreamWriter{nullptr, &std::fclose};
};

}  // namespace VantorGames::Log
