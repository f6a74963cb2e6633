#pragma once

#include <optional>
#include <string>

#include "engine/scene/Component.h"

namespace VantorGames {

/// Answers look-ups of settings by key, with the default for a key that it lacks.
class IRemoteConfigService {
public:
    virtual ~IRemoteConfigService() = default;

    virtual float GetFloat(const std::string& key, float defaultValue) const = 0;
    virtual int GetInt(const std::string& key, int defaultValue) const = 0;
    virtual std::optional<std::string> GetString(const std::string& key,
                                                 const std::string& defaultValue) const = 0;
    virtual bool GetBool(const std::string& key, bool defaultValue) const = 0;
};

/// A component that stands for a configuration service, so that content can link to it.
class RemoteConfigServiceMono : public Engine::Component {
public:
    virtual Engine::Ref<IRemoteConfigService> GetService() = 0;
};

}  // namespace VantorGames
