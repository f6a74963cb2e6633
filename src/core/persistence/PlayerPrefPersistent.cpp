/*
 * Reads and writes single preference entries through the engine's Preferences, working out the key
 * again on each call. A read passes the handle's default along with the key.
 */
#include "core/persistence/PlayerPrefPersistent.h"

#include "engine/storage/Preferences.h"

using namespace Engine;

namespace VantorGames::PlayerPrefPersistent {

void Float::SetValue(float value) {
    Preferences::SetFloat(getKey(), value);
}

float Float::GetValue() const {
    const std::string key = getKey();
    return Preferences::GetFloat(key, getDefaultValue());
}

void Int::SetValue(int value) {
    Preferences::SetInt(getKey(), value);
}

int Int::GetValue() const {
    const std::string key = getKey();
    return Preferences::GetInt(key, getDefaultValue());
}

void String::SetValue(std::string value) {
    Preferences::SetString(getKey(), value);
}

std::string String::GetValue() const {
    const std::string key = getKey();
    return Preferences::GetString(key, getDefaultValue());
}

void Boolean::SetValue(bool value) {
    Preferences::SetInt(getKey(), value ? 1 : 0);
}

bool Boolean::GetValue() const {
    const std::string key = getKey();
    // The entry is an integer, so the default goes in as 1 or 0; a stored 0 reads as false even
    // when the default is true.
    return Preferences::GetInt(key, getDefaultValue() ? 1 : 0) != 0;
}

}  // namespace VantorGames::PlayerPrefPersistent
