#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <string_view>

#include <fmt/format.h>

namespace Engine {

enum class LogKind { Error, Assert, Warning, Log, Exception };

/// One message, valid for the length of the callback that receives it.
struct LogEntry {
    LogKind kind;
    std::string_view message;
    std::string_view stackTrace;  ///< One call a line, each ended by a line feed.
};

/// Hears every message from its construction until it is destroyed or cancelled.
///
/// The callback runs on whichever thread logs, possibly on several at once, and no lock of the log is held
/// meanwhile. A call already under way on another thread may outlast Cancel, so the callback must own what
/// it touches. What a callback logs itself goes to the console only.
class LogSubscription {
public:
    using Callback = std::function<void(const LogEntry&)>;

    LogSubscription() = default;
    explicit LogSubscription(Callback callback);

    LogSubscription(LogSubscription&&) = default;
    LogSubscription& operator=(LogSubscription&&) = default;

    void Cancel() { callback.reset(); }

private:
    std::shared_ptr<const Callback> callback;
};

/// The engine's log: standard error, and every LogSubscription. Safe on any thread.
namespace Log {

void Write(LogKind kind, std::string_view message);
void Exception(const std::exception& exception);

/// Switches the copy on standard error off or on.
void SetConsoleEnabled(bool enabled);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogKind::Log, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogKind::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogKind::Error, fmt::format(format, std::forward<Args>(args)...));
}

/// Logs the exception being handled, whatever its type. Only for use inside a catch block.
void CurrentException();

}  // namespace Log

/// Runs `call`, and logs instead of passing on whatever it throws. The engine wraps every call into the
/// game in this. Returns whether the call ended normally.
template <class Call>
bool Guarded(Call&& call) {
    try {
        call();
        return true;
    } catch (...) {
        Log::CurrentException();
        return false;
    }
}

}  // namespace Engine
