#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Static.h"
#include "engine/object/Asset.h"

namespace VantorGames {

/// The tags under which an InternalLogger may write.
class InternalLoggerSetting : public Engine::Asset {
public:
    static void Describe(Engine::Type<InternalLoggerSetting>& type);

    /// Empty when the resources lack it.
    static Engine::Ref<InternalLoggerSetting> Instance();

    std::vector<std::string> EnabledTags = {"default"};

private:
    static inline Engine::Static<Engine::Ref<InternalLoggerSetting>> instance;
};

}  // namespace VantorGames
