/*
 * Runs an endless routine that turns a carousel after each wait, started on enable and stopped on
 * disable.
 */
#include "presentation/widgets/AutoMoveNextScrollSnap.h"

#include "engine/content/Type.h"

using namespace Engine;

namespace QTV::IAP {

void AutoMoveNextScrollSnap::Describe(Type<AutoMoveNextScrollSnap>& type) {
    type.Field("timeToMoveNext", &AutoMoveNextScrollSnap::timeToMoveNext);
    type.Field("horizontalScrollSnap", &AutoMoveNextScrollSnap::horizontalScrollSnap);
}

void AutoMoveNextScrollSnap::OnEnable() {
    // Any earlier loop is stopped before its handle is replaced, so two loops never turn the
    // carousel together.
    autoMoveNextCoroutine.Stop();
    autoMoveNextCoroutine = StartRoutine(AutoMoveNext());
}

void AutoMoveNextScrollSnap::OnDisable() {
    // A disabled component's routines would otherwise run on.
    autoMoveNextCoroutine.Stop();
}

Routine AutoMoveNextScrollSnap::AutoMoveNext() {
    while (true) {
        // The wait comes first, so a newly enabled carousel shows its screen for a full interval.
        // A turn skipped for a drag isn't made up: another full wait follows.
        co_await Seconds(timeToMoveNext);
        if (!horizontalScrollSnap->IsDragging()) {
            horizontalScrollSnap->NextScreen();
        }
    }
}

}  // namespace QTV::IAP
