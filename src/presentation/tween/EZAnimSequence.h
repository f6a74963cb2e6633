#pragma once

#include <vector>

#include "presentation/tween/EZAnimBase.h"

namespace VantorGames {

/// Starts groups of tweens on a timeline: after a delay, group after group, each group's wait apart. It
/// never waits for a member to finish, so the timing is the waits' alone.
class EZAnimSequence : public EZAnimBase {
public:
    /// Members that start together, and how long the timeline waits on their account.
    struct EZAnimInfo {
        static void Describe(Engine::Type<EZAnimInfo>& type);

        std::vector<Engine::Ref<EZAnimBase>> anims;
        float waitForSeconds = 0;  ///< After the group going forwards, before it going backwards.
    };

    static void Describe(Engine::Type<EZAnimSequence>& type);

    using EZAnimBase::InversePlay;
    using EZAnimBase::Play;

    /// Every member in list order, group by group; the same order for both.
    void SetToStart() override;
    void SetToEnd() override;
    /// Stops a run that is under way, without completing it, and starts anew.
    void Play(CompleteCallback onComplete) override;
    /// The groups from last to first, each member played backwards.
    void InversePlay(CompleteCallback onComplete) override;

protected:
    /// Completes after the last group's wait.
    virtual Engine::Routine CR_Play(CompleteCallback onComplete);
    /// Completes as soon as the first group's members have started.
    virtual Engine::Routine CR_InversePlay(CompleteCallback onComplete);

private:
    /// Even one of no length lasts until a later frame.
    Engine::Wait WaitFor(float seconds) const;

    float delay = 0;  ///< Seconds before the first group, either way.
    std::vector<EZAnimInfo> animInfos;

    Engine::RoutineHandle sequenceRoutine;
};

}  // namespace VantorGames
