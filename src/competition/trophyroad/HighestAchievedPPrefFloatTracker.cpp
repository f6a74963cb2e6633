/*
 * Stores the peak of another stored float. Enabling compares the two once and then listens for
 * changes, and both ways lead to TrackHigherAchieved, which is where the stored value is raised.
 */
#include "competition/trophyroad/HighestAchievedPPrefFloatTracker.h"

#include "engine/content/Type.h"

using namespace Engine;

void HighestAchievedPPrefFloatTracker::Describe(Type<HighestAchievedPPrefFloatTracker>& type) {
    type.Base<PPrefFloatVariable>();
    type.Field("toBeTrackedVariable", &HighestAchievedPPrefFloatTracker::toBeTrackedVariable);
    type.Operation("TrackHigherAchieved", &HighestAchievedPPrefFloatTracker::TrackHigherAchieved);
}

void HighestAchievedPPrefFloatTracker::OnEnable() {
    PPrefFloatVariable::OnEnable();
    if (!toBeTrackedVariable) {
        return;
    }
    // Catches up with a value that rose while this one was not listening.
    TrackHigherAchieved();
    toBeTrackedVariable->onValueChanged.Add(
        {this, &HighestAchievedPPrefFloatTracker::HandleTrackedVariableChanged});
}

void HighestAchievedPPrefFloatTracker::OnDisable() {
    if (toBeTrackedVariable) {
        toBeTrackedVariable->onValueChanged.Remove(
            {this, &HighestAchievedPPrefFloatTracker::HandleTrackedVariableChanged});
    }
    PPrefFloatVariable::OnDisable();
}

void HighestAchievedPPrefFloatTracker::TrackHigherAchieved() {
    if (!toBeTrackedVariable) {
        return;
    }
    const float tracked = toBeTrackedVariable->GetValue();
    // Only a strictly higher value is written: with 120 stored, 90 and 120 change nothing, while
    // 150 becomes the new peak.
    if (GetValue() < tracked) {
        SetValue(tracked);
    }
}

void HighestAchievedPPrefFloatTracker::HandleTrackedVariableChanged(Change) {
    TrackHigherAchieved();
}
