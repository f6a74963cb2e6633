#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

/// Settings by key, as text. Numbers are written in the invariant culture.
using SettingsTable = std::map<std::string, std::string, std::less<>>;

/// Where the remote settings come from.
class ISettingsSource {
public:
    virtual ~ISettingsSource() = default;

    /// The latest settings at hand, or none when there are none to be had. Must not block.
    virtual std::optional<SettingsTable> Fetch() = 0;
};

/// A source that answers from a table of its own, so that nothing leaves the device.
struct LocalSettingsSource : ISettingsSource {
    std::optional<SettingsTable> Fetch() override { return table; }

    std::optional<SettingsTable> table = SettingsTable();  ///< None makes an update fail.
};

/// Settings that can change without a new build. They are empty until the first update, and come from an
/// empty LocalSettingsSource until another source is installed.
namespace RemoteSettings {

void Use(std::shared_ptr<ISettingsSource> source);

/// Replaces the settings with the source's; a failed update keeps the old ones. `onCompleted` runs before
/// this returns, so it needs no owner.
void ForceUpdate(const std::function<void(bool succeeded)>& onCompleted = {});

// Each gives the default when the key is missing or its text is not of that type.
int GetInt(std::string_view key, int defaultValue);
float GetFloat(std::string_view key, float defaultValue);
bool GetBool(std::string_view key, bool defaultValue);
std::string GetString(std::string_view key, std::string_view defaultValue);

}  // namespace RemoteSettings

}  // namespace Engine
