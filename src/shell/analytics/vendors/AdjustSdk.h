#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace VantorGames::Analytics {

/// The calls that the game makes of the attribution kit, and no more.
class IAdjustSdk {
public:
    virtual ~IAdjustSdk() = default;

    /// Asks the player whether the game may track them; `completion` gets the platform's answer.
    virtual void RequestTrackingAuthorizationWithCompletionHandler(std::function<void(int status)> completion,
                                                                   const std::string& sceneName) = 0;
};

/// Keeps the requests on the device, and answers them only when told to.
class RecordingAdjustSdk : public IAdjustSdk {
public:
    void RequestTrackingAuthorizationWithCompletionHandler(std::function<void(int status)> completion,
                                                           const std::string& sceneName) override;

    /// Answers every request still waiting.
    void Answer(int status);

    std::vector<std::string> requestSceneNames;

private:
    std::vector<std::function<void(int)>> waiting;
};

/// The kit that the game uses: a RecordingAdjustSdk until another is installed, and again after each launch.
namespace AdjustSdk {

void Use(std::shared_ptr<IAdjustSdk> sdk);
IAdjustSdk& Current();

}  // namespace AdjustSdk

}  // namespace VantorGames::Analytics
