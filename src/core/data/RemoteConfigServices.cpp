/*
 * Answers setting look-ups either from the engine's remote settings, passed straight through, or
 * from an authored table of texts. The table's number and bool look-ups share GetParsed, which
 * tells a missing key, answered with the default, from a text that cannot be read, which throws.
 */
#include "core/data/RemoteConfigServices.h"

#include <fmt/format.h>

#include "core/helpers/DictionaryHelper.h"
#include "engine/base/NumberFormat.h"
#include "engine/content/Type.h"
#include "engine/services/RemoteSettings.h"

using namespace Engine;

namespace VantorGames {

void EngineRemoteSettingImplementation::OnWake() {
    // Happens once per waking; the look-ups below do not refresh the settings themselves.
    RemoteSettings::ForceUpdate();
}

float EngineRemoteSettingImplementation::GetFloat(const std::string& key, float defaultValue) const {
    return RemoteSettings::GetFloat(key, defaultValue);
}

int EngineRemoteSettingImplementation::GetInt(const std::string& key, int defaultValue) const {
    return RemoteSettings::GetInt(key, defaultValue);
}

std::optional<std::string> EngineRemoteSettingImplementation::GetString(
    const std::string& key, const std::string& defaultValue) const {
    return RemoteSettings::GetString(key, defaultValue);
}

bool EngineRemoteSettingImplementation::GetBool(const std::string& key, bool defaultValue) const {
    return RemoteSettings::GetBool(key, defaultValue);
}

void FirebaseRemoteConfig::Describe(Type<FirebaseRemoteConfig>& type) {
    type.Base<PlaceholderRemoteConfigService>();
    type.Field("developerMode", &FirebaseRemoteConfig::developerMode);
}

void LocalDictionaryRemoteConfigService::Describe(Type<LocalDictionaryRemoteConfigService>& type) {
    type.Base<RemoteConfigServiceMono>();
    type.Field("localConfigDictionary", &LocalDictionaryRemoteConfigService::localConfigDictionary);
}

// The parser takes the text and returns an optional that is empty when the text cannot be read.
// With a table of {lives: 3}, GetInt gives 3 for "lives" and the default for "speed"; with {lives:
// many} it throws for "lives".
template <class T, class Parser>
T LocalDictionaryRemoteConfigService::GetParsed(const std::string& key, T defaultValue, Parser parse) const {
    std::string text;
    if (!localConfigDictionary.TryGetValue(key, text)) {
        return defaultValue;
    }

    const std::optional<T> value = parse(text);
    if (!value) {
        // Giving the default here would make a mistyped entry look just like a missing one.
        throw FormatError(
            fmt::format("The setting '{}' is '{}', which is not of the type asked for", key, text));
    }
    return *value;
}

float LocalDictionaryRemoteConfigService::GetFloat(const std::string& key, float defaultValue) const {
    // Real numbers are read by the current culture's rules, so the decimal separator that a text
    // needs can depend on it. The lambda supplies that culture, as GetParsed passes the parser
    // nothing but the text.
    return GetParsed(key, defaultValue,
                     [](std::string_view text) { return ParseFloat(text, Culture::Current()); });
}

int LocalDictionaryRemoteConfigService::GetInt(const std::string& key, int defaultValue) const {
    return GetParsed(key, defaultValue, ParseInt);
}

std::optional<std::string> LocalDictionaryRemoteConfigService::GetString(
    const std::string& key, const std::string& defaultValue) const {
    // Stored texts need no parsing, so this look-up has no type mismatch to report.
    return DictionaryHelper::Get(localConfigDictionary, key, defaultValue);
}

bool LocalDictionaryRemoteConfigService::GetBool(const std::string& key, bool defaultValue) const {
    return GetParsed(key, defaultValue, ParseBool);
}

}  // namespace VantorGames
