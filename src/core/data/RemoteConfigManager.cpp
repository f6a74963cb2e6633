/*
 * Routes static setting look-ups to the service of a single registered manager. The manager
 * registers itself on waking, and each look-up then resolves manager, link and service afresh. A
 * gap anywhere in that chain gives the caller's default, so look-ups may be made before a manager
 * has woken.
 */
#include "core/data/RemoteConfigManager.h"

#include "engine/base/Static.h"
#include "engine/content/Type.h"

using namespace Engine;

namespace VantorGames {
namespace {

Static<Ref<RemoteConfigManager>> instance;

}  // namespace

void RemoteConfigManager::Describe(Type<RemoteConfigManager>& type) {
    type.Field("serviceRef", &RemoteConfigManager::serviceRef);
}

Ref<RemoteConfigManager> RemoteConfigManager::Instance() {
    return *instance;
}

Ref<IRemoteConfigService> RemoteConfigManager::GetService() {
    const auto manager = Instance();
    return manager && manager->serviceRef ? manager->serviceRef->GetService() : nullptr;
}

float RemoteConfigManager::GetFloat(const std::string& key, float defaultValue) {
    const auto service = GetService();
    return service ? service->GetFloat(key, defaultValue) : defaultValue;
}

int RemoteConfigManager::GetInt(const std::string& key, int defaultValue) {
    const auto service = GetService();
    return service ? service->GetInt(key, defaultValue) : defaultValue;
}

std::string RemoteConfigManager::GetString(const std::string& key, const std::string& defaultValue) {
    const auto service = GetService();
    // The service may also answer with an empty optional, which becomes the default. A string that
    // is present but has no characters is returned as it is.
    return service ? service->GetString(key, defaultValue).value_or(defaultValue) : defaultValue;
}

bool RemoteConfigManager::GetBool(const std::string& key, bool defaultValue) {
    const auto service = GetService();
    return service ? service->GetBool(key, defaultValue) : defaultValue;
}

void RemoteConfigManager::OnWake() {
    if (*instance) {
        // Returning here keeps the earlier manager registered; going on would point the instance
        // at the object just destroyed.
        DestroyNow(GetObject());
        return;
    }
    *instance = this;
}

}  // namespace VantorGames
