#pragma once

#include "core/persistence/PPrefVariables.h"

/// The highest value that another stored float has ever reached, stored itself: the most medals that the
/// player ever held. It follows that variable while it is loaded, and never goes down.
class HighestAchievedPPrefFloatTracker : public PPrefFloatVariable {
public:
    static void Describe(Engine::Type<HighestAchievedPPrefFloatTracker>& type);

    /// Takes the followed value when it is higher than the stored one.
    void TrackHigherAchieved();
    void HandleTrackedVariableChanged(Change change);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Ref<PPrefFloatVariable> toBeTrackedVariable;
};
