/*
 * Writes messages to standard error, unless that is switched off, and then to the live
 * subscribers. The list holds weak pointers while the LogSubscription owns the callback, so
 * dropping that object is enough to leave. Callbacks are collected under the lock but called after
 * its release, which lets them subscribe or cancel.
 */
#include "engine/base/Log.h"

#include <atomic>
#include <cstdio>
#include <mutex>
#include <string>
#include <vector>

#include "engine/base/StackTrace.h"

namespace Engine {
namespace {

using Callback = LogSubscription::Callback;

std::mutex subscribersLock;
// constinit makes the list ready before any dynamic initialiser runs.
constinit std::vector<std::weak_ptr<const Callback>> subscribers;
std::atomic<bool> isConsoleEnabled = true;
// Starts as true on purpose. When all the thread-local data of a program is zero, mold 1.10 now and then lays
// it out so that it cannot be loaded.
thread_local bool isOutsideCallback = true;

std::vector<std::shared_ptr<const Callback>> LiveSubscribers() {
    std::vector<std::shared_ptr<const Callback>> live;
    const std::scoped_lock lock(subscribersLock);
    for (const auto& subscriber : subscribers) {
        // The shared pointer keeps the callback alive through the call, even if its subscription
        // ends meanwhile.
        if (auto callback = subscriber.lock()) {
            live.push_back(std::move(callback));
        }
    }
    return live;
}

void WriteToConsole(LogKind kind, std::string_view message) {
    // Indexed by LogKind, so it must follow the order of that enum.
    constexpr const char* labels[] = {"error", "assert", "warning", "info", "exception"};
    if (isConsoleEnabled) {
        const std::string line = fmt::format("{}: {}\n", labels[static_cast<int>(kind)], message);
        std::fwrite(line.data(), 1, line.size(), stderr);
    }
}

void TellSubscribers(LogKind kind, std::string_view message) {
    const auto callbacks = LiveSubscribers();
    // Without listeners the stack trace is not captured.
    if (callbacks.empty()) {
        return;
    }

    const std::string stackTrace = CaptureStackTrace();
    isOutsideCallback = false;
    for (const auto& callback : callbacks) {
        // A throwing callback is logged to the console alone, since the flag is down, and the
        // remaining callbacks still run.
        Guarded([&] { (*callback)({kind, message, stackTrace}); });
    }
    isOutsideCallback = true;
}

}  // namespace

LogSubscription::LogSubscription(Callback callback)
    : callback(std::make_shared<const Callback>(std::move(callback))) {
    const std::scoped_lock lock(subscribersLock);
    // Entries of ended subscriptions stay in the list until the next one is added here.
    std::erase_if(subscribers, [](const auto& subscriber) { return subscriber.expired(); });
    subscribers.push_back(this->callback);
}

void Log::Write(LogKind kind, std::string_view message) {
    WriteToConsole(kind, message);
    if (isOutsideCallback) {
        TellSubscribers(kind, message);
    }
}

void Log::Exception(const std::exception& exception) {
    Write(LogKind::Exception, exception.what());
}

void Log::CurrentException() {
    try {
        // Throws the current exception again to learn its type. With none being handled, this
        // calls std::terminate.
        throw;
    } catch (const std::exception& exception) {
        Exception(exception);
    } catch (...) {
        Write(LogKind::Exception, "An exception of an unknown type was thrown");
    }
}

void Log::SetConsoleEnabled(bool enabled) {
    isConsoleEnabled = enabled;
}

}  // namespace Engine
