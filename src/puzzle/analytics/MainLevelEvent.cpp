/*
 * Offers a static function for each moment of a level and leads them all through one Send. The
 * public function picks the ILogger method as a member pointer, Send binds it to the arguments in
 * a lambda, and SendToLoggers has that lambda run on the enabled services that implement the
 * interface.
 */
#include "puzzle/analytics/MainLevelEvent.h"

#include "puzzle/analytics/GA_LevelData.h"
#include "puzzle/analytics/SendToLoggers.h"

using namespace Engine;

namespace Carrowind {
namespace {

using Method = void (MainLevelEvent::ILogger::*)(const std::string&, const std::string&, Ref<GA_LevelData>);

// Calling through a pointer to a virtual method still reaches the service's own override, which is
// why one helper can serve every event. The lambda captures by reference, so it must have run
// before Send returns; kept for later, it would refer to a level type, number and context that are
// gone.
void Send(MainLevelEvent::Manager manager, Method method, const std::string& levelType,
          const std::string& levelNumber, Ref<GA_LevelData> currentLevelInfo) {
    SendToLoggers<MainLevelEvent::ILogger>(manager, [&](MainLevelEvent::ILogger& logger) {
        (logger.*method)(levelType, levelNumber, currentLevelInfo);
    });
}

}  // namespace

void MainLevelEvent::MainLevelStarted(Manager manager, const std::string& levelType,
                                      const std::string& levelNumber, Ref<GA_LevelData> currentLevelInfo) {
    Send(manager, &ILogger::MainLevelStarted, levelType, levelNumber, currentLevelInfo);
}

void MainLevelEvent::MainLevelStep(Manager manager, const std::string& levelType,
                                   const std::string& levelNumber, Ref<GA_LevelData> currentLevelInfo) {
    Send(manager, &ILogger::MainLevelStep, levelType, levelNumber, currentLevelInfo);
}

void MainLevelEvent::MainLevelFailed(Manager manager, const std::string& levelType,
                                     const std::string& levelNumber, Ref<GA_LevelData> currentLevelInfo) {
    Send(manager, &ILogger::MainLevelFailed, levelType, levelNumber, currentLevelInfo);
}

void MainLevelEvent::MainLevelCompleted(Manager manager, const std::string& levelType,
                                        const std::string& levelNumber, Ref<GA_LevelData> currentLevelInfo) {
    Send(manager, &ILogger::MainLevelCompleted, levelType, levelNumber, currentLevelInfo);
}

void MainLevelEvent::MainLevelAbandoned(Manager manager, const std::string& levelType,
                                        const std::string& levelNumber, Ref<GA_LevelData> currentLevelInfo) {
    Send(manager, &ILogger::MainLevelAbandoned, levelType, levelNumber, currentLevelInfo);
}

}  // namespace Carrowind
