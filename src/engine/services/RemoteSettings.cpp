/*
 * Keeps the settings in one table in memory, which the getters read and only ForceUpdate replaces,
 * from the installed source. The typed getters parse the text that GetString finds.
 */
#include "engine/services/RemoteSettings.h"

#include <utility>

#include "engine/base/Log.h"
#include "engine/base/NumberFormat.h"
#include "engine/base/Static.h"

namespace Engine::RemoteSettings {
namespace {

Static<std::shared_ptr<ISettingsSource>> installed;
Static<SettingsTable> settings;

// The local source is made on first use, so passing null to Use also brings it back.
ISettingsSource& Source() {
    if (!*installed) {
        *installed = std::make_shared<LocalSettingsSource>();
    }
    return **installed;
}

}  // namespace

void Use(std::shared_ptr<ISettingsSource> source) {
    *installed = std::move(source);
}

void ForceUpdate(const std::function<void(bool succeeded)>& onCompleted) {
    const std::optional<SettingsTable> fetched = Source().Fetch();
    if (fetched) {
        *settings = *fetched;
    }
    if (onCompleted) {
        // The table is already replaced at this point, so the callback can read the new values.
        Guarded([&] { onCompleted(fetched.has_value()); });
    }
}

int GetInt(std::string_view key, int defaultValue) {
    return ParseInt(GetString(key, "")).value_or(defaultValue);
}

float GetFloat(std::string_view key, float defaultValue) {
    // The invariant culture makes "1.5" read the same whatever the player's language is.
    return ParseFloat(GetString(key, ""), Culture::Invariant()).value_or(defaultValue);
}

bool GetBool(std::string_view key, bool defaultValue) {
    return ParseBool(GetString(key, "")).value_or(defaultValue);
}

std::string GetString(std::string_view key, std::string_view defaultValue) {
    const auto found = settings->find(key);
    return found == settings->end() ? std::string(defaultValue) : found->second;
}

}  // namespace Engine::RemoteSettings
