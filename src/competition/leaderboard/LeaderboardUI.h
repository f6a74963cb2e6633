#pragma once

#include "engine/base/AnimationCurve.h"
#include "engine/scene/Component.h"
#include "engine/tween/Ease.h"

class Leaderboard;
class LeaderboardManagerSO;

namespace Engine {
class CanvasGroup;
class Image;
}  // namespace Engine

/// The leaderboard's panel: it dims the screen and slides the board in, shows itself just after it starts,
/// and lets the bots fight out the time since the last showing each time it is shown.
class LeaderboardUI : public Engine::Component {
public:
    /// For Hide: the panel's own transition duration.
    static constexpr float defaultDuration = -1;

    static void Describe(Engine::Type<LeaderboardUI>& type);

    /// Fades in and slides the board up, while the bots' fights are settled and the board is filled at once.
    virtual void Show();
    /// Fades out and slides the board below its parent, deactivating the faded parts once they are out.
    virtual void Hide(float duration = defaultDuration);

protected:
    void OnWake() override;
    void OnStart() override;

    virtual Engine::Routine CR_Start();

private:
    static constexpr float showDelay = 0.01f;  ///< Seconds of game time after the start.

    Engine::Ref<Engine::Image> darkness;
    Engine::Ref<Engine::RectTransform> board;
    float transitionDuration = 0.5f;  ///< Seconds.
    float boardHiddingOffset = 20;    ///< Below the parent's bottom, in the board's units.
    Engine::AnimationCurve easeIn;
    Engine::Ease easeOut = Engine::Ease::Unset;
    Engine::Ref<LeaderboardManagerSO> leaderboardManagerSO;
    Engine::Ref<Engine::CanvasGroup> canvasGroup;
    Engine::Ref<Leaderboard> leaderboard;

    float darknessAlpha = 0;
    float boardStartY = 0;
};
