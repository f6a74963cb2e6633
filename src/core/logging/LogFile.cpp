#include "core/logging/LogFile.h"

#include <cerrno>
#include <iterator>
#include <system_error>

#include "engine/base/DateFormat.h"

using namespace Engine;

namespace VantorGames::Log {
namespace {

void Require(bool succeeded, const char* problem) {
    if (!succeeded) {
        throw std::system_error(errno, std::generic_category(), problem);
    }
}

}  // namespace

LogFile::LogFile(const std::filesystem::path& path, LogConfig config) : m_LogConfig(config) {
    m_StreamWriter.reset(std::fopen(path.c_str(), "ae"));
    Require(m_StreamWriter != nullptr, "The log file cannot be opened");

    std::setvbuf(m_StreamWriter.get(), fileBuffer.data(), _IOFBF, fileBuffer.size());
    m_StringBuilder.reserve(k_OneKb);
}

void LogFile::OnLogMessageReceived(const LogEntry& entry) {
    const std::scoped_lock held(lock);
    if (!m_StreamWriter || entry.message.empty()) {
        return;
    }

    m_StringBuilder.clear();
    const auto text = std::back_inserter(m_StringBuilder);
    fmt::format_to(text, "{0} - {1}: {2}", FormatDate(clock->LocalNow(), "G", culture), NameOf(entry.kind),
                   entry.message);
    if (SavesStackTraceOf(entry)) {
        fmt::format_to(text, "\nStackTrace:\n{0}", entry.stackTrace.substr(0, entry.stackTrace.size() - 1));
    }
    m_StringBuilder += '\n';

    const size_t written =
        std::fwrite(m_StringBuilder.data(), 1, m_StringBuilder.size(), m_StreamWriter.get());
    Require(written == m_StringBuilder.size(), "The log file cannot be written");
}

void LogFile::Flush() {
    const std::scoped_lock held(lock);
    if (m_StreamWriter) {
        Require(std::fflush(m_StreamWriter.get()) == 0, "The log file cannot be flushed");
    }
}

void LogFile::Close() {
    const std::scoped_lock held(lock);
    if (m_StreamWriter) {
        Require(std::fclose(m_StreamWriter.release()) == 0, "The log file cannot be closed");
    }
}

bool LogFile::SavesStackTraceOf(const LogEntry& entry) const {
    const auto flag = static_cast<StackTraceLogType>(1 << static_cast<int>(entry.kind));
    return entry.stackTrace.size() >= 2 && HasFlag(m_LogConfig.m_SaveStackTraceLogType, flag);
}

}  // namespace VantorGames::Log
