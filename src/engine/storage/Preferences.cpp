/*
 * Serves preferences from memory and saves them through a PreferenceFile. Setters change `values`
 * and note the key in `changed`; Commit passes both on, and a successful write empties `changed`.
 * Open first closes what was open, and Close writes what is left and then clears everything, so
 * values set before Open are dropped. While writing fails, the keys stay noted and Commit tries
 * again at growing intervals.
 */
#include "engine/storage/Preferences.h"

#include <algorithm>
#include <bit>

#include "engine/base/Log.h"
#include "engine/base/Static.h"
#include "engine/storage/PreferenceFile.h"

namespace Engine::Preferences {
namespace {

using Type = Preference::Type;

constexpr int longestRetryInterval = 256;  ///< Commits, so a few seconds.

struct Store {
    PreferenceMap values;
    PreferenceKeys changed;
    std::optional<PreferenceFile> file;
    int retryInterval = 0;  ///< 0 while writing works.
    int commitsUntilRetry = 0;
};

Static<Store> store;

// A value of another type counts as absent: GetInt on a stored float gives the default, without
// converting.
const Preference* Find(std::string_view key, Type type) {
    const auto found = store->values.find(key);
    return found != store->values.end() && found->second.type == type ? &found->second : nullptr;
}

void Set(std::string_view key, Preference value) {
    const Preference* const old = Find(key, value.type);
    // Setting an equal value notes nothing, so Commit has nothing to write. A new type for a known
    // key does count as a change.
    if (!old || *old != value) {
        store->values.insert_or_assign(std::string(key), std::move(value));
        store->changed.emplace(key);
    }
}

bool IsFailing() {
    return store->retryInterval > 0;
}

void WriteChanges() {
    try {
        store->file->Write(store->values, store->changed);
    } catch (const std::runtime_error& error) {
        // Only the first failure in a row is logged.
        if (!IsFailing()) {
            Log::Error("The preferences cannot be saved to {}: {}", store->file->Path().string(),
                       error.what());
        }
        // The first failure turns 0 into 1, and further ones give 2, 4 and so on up to the limit.
        // Commits without changes do not count towards the wait.
        store->retryInterval = std::clamp(store->retryInterval * 2, 1, longestRetryInterval);
        store->commitsUntilRetry = store->retryInterval;
        return;
    }

    if (IsFailing()) {
        Log::Info("The preferences are being saved again");
    }
    // Cleared only on success, since the next write must name all that differs from the last good
    // one.
    store->changed.clear();
    store->retryInterval = 0;
    store->commitsUntilRetry = 0;
}

/// This waits for the disk, so it is done only on opening and closing.
void WriteSpareCopy() {
    try {
        store->file->WriteSpareCopy(store->values);
    } catch (const std::runtime_error& error) {
        if (!IsFailing()) {
            Log::Warning("No spare copy of the preferences could be made: {}", error.what());
        }
    }
}

}  // namespace

void Open(const std::filesystem::path& folder) {
    Close();
    // An absolute path keeps pointing to the same folder if the working directory changes.
    store->values = store->file.emplace(std::filesystem::absolute(folder)).Load();
    // Done even without changes, because it connects to the database, replacing a damaged one,
    // while a wait for the disk does not matter.
    WriteChanges();
    WriteSpareCopy();
}

void Commit() {
    if (!store->file || store->changed.empty()) {
        return;
    }
    if (!IsFailing() || --store->commitsUntilRetry == 0) {
        WriteChanges();
    }
}

void Close() {
    if (store->file) {
        // The last chance to save, so it does not wait for the retry countdown.
        if (!store->changed.empty()) {
            WriteChanges();
        }
        WriteSpareCopy();
    }
    *store = {};
}

int GetInt(std::string_view key, int defaultValue) {
    const Preference* const value = Find(key, Type::Int);
    return value ? value->number : defaultValue;
}

float GetFloat(std::string_view key, float defaultValue) {
    const Preference* const value = Find(key, Type::Float);
    return value ? std::bit_cast<float>(value->number) : defaultValue;
}

std::string GetString(std::string_view key, std::string_view defaultValue) {
    const Preference* const value = Find(key, Type::String);
    return value ? value->text : std::string(defaultValue);
}

void SetInt(std::string_view key, int value) {
    Set(key, {.type = Type::Int, .number = value});
}

void SetFloat(std::string_view key, float value) {
    // The bits go into the integer field, so the float comes back exactly: 1.0 is kept as
    // 1065353216.
    Set(key, {.type = Type::Float, .number = std::bit_cast<int>(value)});
}

void SetString(std::string_view key, std::string_view value) {
    Set(key, {.type = Type::String, .text = std::string(value)});
}

bool HasKey(std::string_view key) {
    // True for a value of any type, so a getter for another type may still give its default.
    return store->values.contains(key);
}

void DeleteKey(std::string_view key) {
    if (const auto found = store->values.find(key); found != store->values.end()) {
        // Noted before the erase, as `key` may view the very string that is erased. A noted key
        // without a value makes the next write delete its row.
        store->changed.emplace(key);
        store->values.erase(found);
    }
}

}  // namespace Engine::Preferences
