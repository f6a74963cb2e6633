#include "core/logging/InternalLoggerSetting.h"

#include "engine/content/Content.h"
#include "engine/content/Type.h"

using namespace Engine;

namespace VantorGames {

void InternalLoggerSetting::Describe(Type<InternalLoggerSetting>& type) {
    type.Field("enabledTags", &InternalLoggerSetting::EnabledTags);
}

Ref<InternalLoggerSetting> InternalLoggerSetting::Instance() {
    if (!*instance) {
        *instance = Resources::Load<InternalLoggerSetting>("VantorGames/InternalLoggerSetting");
    }
    return *instance;
}

}  // namespace VantorGames
