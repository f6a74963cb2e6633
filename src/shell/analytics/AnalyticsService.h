#pragma once

#include <string>

#include "core/logging/InternalLogger.h"
#include "engine/scene/Component.h"
#include "shell/analytics/AnalyticsParameters.h"

namespace VantorGames::Analytics {

/// The base of everything that takes the game's analytics events. A service takes the events whose logger
/// interface it implements; of the others it may get a keyed form through SendEventLog.
class AnalyticsService : public Engine::Component {
public:
    static void Describe(Engine::Type<AnalyticsService>& type);

    /// A service that is switched off gets no event at all.
    bool EnableAnalyticsLogging() const { return enableAnalyticsLogging; }
    void SetEnableAnalyticsLogging(bool value) { enableAnalyticsLogging = value; }

    /// An event by its key, for a service that has no interface for it.
    virtual void SendEventLog(const std::string& eventKey, const AnalyticsParameters& additionData) = 0;

protected:
    InternalLogger logger{"default"};

private:
    bool enableAnalyticsLogging = true;
};

}  // namespace VantorGames::Analytics
