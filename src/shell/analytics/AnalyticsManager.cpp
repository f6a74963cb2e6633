#include "shell/analytics/AnalyticsManager.h"

#include "engine/content/Type.h"
#include "engine/scene/Scenes.h"

using namespace Engine;

namespace VantorGames::Analytics {

void AnalyticsManager::Describe(Type<AnalyticsManager>& type) {
    type.Field("logger", &AnalyticsManager::logger);
    type.Field("services", &AnalyticsManager::services);
}

void AnalyticsManager::OnWake() {
    if (*s_Instance && *s_Instance != Ref<AnalyticsManager>(this)) {
        DestroyNow(GetObject());
        return;
    }

    *s_Instance = this;
    // Only a root can be kept on its own; below one, it lives as long as what it stands in.
    if (!GetObject()->Parent()) {
        Scenes::KeepAcrossLoads(GetObject());
    }
}

}  // namespace VantorGames::Analytics
