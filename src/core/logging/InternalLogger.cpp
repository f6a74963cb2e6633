#include "core/logging/InternalLogger.h"

#include <algorithm>

#include "core/logging/InternalLoggerSetting.h"
#include "engine/content/Type.h"

namespace VantorGames {

void InternalLogger::Describe(Engine::Type<InternalLogger>& type) {
    type.Field("enableLogger", &InternalLogger::enableLogger);
    type.Field("tag", &InternalLogger::tag);
}

bool InternalLogger::IsLogEnabled() const {
    return enableLogger && std::ranges::count(InternalLoggerSetting::Instance()->EnabledTags, tag) > 0;
}

void InternalLogger::Write(Engine::LogKind kind, std::string_view message) const {
    if (IsLogEnabled()) {
        Engine::Log::Write(kind, message);
    }
}

}  // namespace VantorGames
