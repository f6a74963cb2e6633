#pragma once

#include <string>

#include "core/data/IRemoteConfigService.h"

namespace VantorGames {

/// Answers look-ups of settings through the service linked to it, and with the default while there is none.
/// The first one to wake stays; a later one destroys its object.
class RemoteConfigManager : public Engine::Component {
public:
    static void Describe(Engine::Type<RemoteConfigManager>& type);

    static Engine::Ref<RemoteConfigManager> Instance();
    static Engine::Ref<IRemoteConfigService> GetService();

    static float GetFloat(const std::string& key, float defaultValue);
    static int GetInt(const std::string& key, int defaultValue);
    static std::string GetString(const std::string& key, const std::string& defaultValue);
    static bool GetBool(const std::string& key, bool defaultValue);

protected:
    void OnWake() override;

private:
    Engine::Ref<RemoteConfigServiceMono> serviceRef;
};

}  // namespace VantorGames
