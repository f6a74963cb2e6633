/*
 * Collects log entries in one list, from which tests take those they expect. Begin subscribes and
 * empties the list, and what TakeErrors still finds later was not expected. A mutex guards the
 * list, so that entries may be logged from other threads.
 */
#include "support/LogWatch.h"

#include <algorithm>
#include <mutex>

using Engine::LogKind;

namespace {

struct Entry {
    LogKind kind;
    std::string message;

    bool IsError() const { return kind != LogKind::Log && kind != LogKind::Warning; }
    bool Contains(std::string_view text) const { return message.find(text) != std::string::npos; }
};

std::mutex entriesLock;
std::vector<Entry> entries;

template <class Predicate>
bool TakeFirst(Predicate matches) {
    // Entries stand in the order logged, so the first match is the oldest. One call removes one
    // entry: a message logged twice must be taken twice.
    const std::scoped_lock lock(entriesLock);
    const auto found = std::ranges::find_if(entries, matches);
    if (found == entries.end()) {
        return false;
    }
    entries.erase(found);
    return true;
}

}  // namespace

bool LogWatch::TakeError(std::string_view text) {
    return TakeFirst([text](const Entry& entry) { return entry.IsError() && entry.Contains(text); });
}

bool LogWatch::Take(LogKind kind, std::string_view text) {
    return TakeFirst([kind, text](const Entry& entry) { return entry.kind == kind && entry.Contains(text); });
}

std::vector<std::string> LogWatch::TakeErrors() {
    const std::scoped_lock lock(entriesLock);
    std::vector<std::string> messages;
    for (const Entry& entry : entries) {
        if (entry.IsError()) {
            messages.push_back(entry.message);
        }
    }
    std::erase_if(entries, std::mem_fn(&Entry::IsError));
    return messages;
}

void LogWatch::Begin() {
    // Static, so that repeated calls share one subscription and no entry is recorded twice.
    static const Engine::LogSubscription subscription([](const Engine::LogEntry& entry) {
        const std::scoped_lock lock(entriesLock);
        entries.push_back({entry.kind, std::string(entry.message)});
    });

    const std::scoped_lock lock(entriesLock);
    entries.clear();
}
