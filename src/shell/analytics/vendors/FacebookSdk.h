#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "shell/analytics/AnalyticsParameters.h"

namespace VantorGames::Analytics {

/// The calls that the game makes of the social network's kit, and no more.
class IFacebookSdk {
public:
    /// Told, while the kit covers the game or stops covering it, whether the game is shown.
    using HideCallback = std::function<void(bool isGameShown)>;

    virtual ~IFacebookSdk() = default;

    virtual bool IsInitialized() const = 0;
    /// `onInitComplete` is called once the kit has tried, whether or not it succeeded.
    virtual void Init(std::function<void()> onInitComplete, HideCallback onHide) = 0;
    virtual void ActivateApp() = 0;
    virtual void LogAppEvent(const std::string& eventName, std::optional<float> valueToSum,
                             const AnalyticsParameters& parameters) = 0;
};

/// Keeps what it is asked to send on the device, where tests and tools can read it.
class RecordingFacebookSdk : public IFacebookSdk {
public:
    struct AppEvent {
        std::string eventName;
        std::optional<float> valueToSum;
        AnalyticsParameters parameters;
    };

    bool IsInitialized() const override { return isInitialized; }
    /// Succeeds at once, unless `holdsInit` keeps it waiting for FinishInit.
    void Init(std::function<void()> onInitComplete, HideCallback onHide) override;
    void ActivateApp() override { ++activationCount; }
    void LogAppEvent(const std::string& eventName, std::optional<float> valueToSum,
                     const AnalyticsParameters& parameters) override;

    /// Ends an initialisation that is waiting, and tells whoever asked for it.
    void FinishInit(bool succeeds);
    /// As when the kit shows something of its own over the game, or takes it away.
    void SetGameShown(bool isGameShown);

    bool holdsInit = false;
    int initCount = 0;
    int activationCount = 0;
    /// The newest, oldest first: far more than a test or tool makes between two looks.
    std::vector<AppEvent> appEvents;
    static constexpr std::size_t keptEvents = 200;

private:
    bool isInitialized = false;
    std::function<void()> pendingInitCallback;
    HideCallback hideCallback;
};

/// The kit that the game uses: a RecordingFacebookSdk until another is installed, and again after each
/// launch.
namespace FacebookSdk {

void Use(std::shared_ptr<IFacebookSdk> sdk);
IFacebookSdk& Current();

}  // namespace FacebookSdk

}  // namespace VantorGames::Analytics
