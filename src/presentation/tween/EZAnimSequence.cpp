/*
 * Runs a timeline as a single routine that starts member tweens and waits between their groups.
 * Play and InversePlay replace the stored routine, and the two coroutines walk the same list in
 * opposite directions. Members are started without a callback, so completion follows from the
 * waits alone, and stopping the timeline does not stop members it has already started.
 */
#include "presentation/tween/EZAnimSequence.h"

#include "engine/content/Type.h"

using namespace Engine;

namespace VantorGames {

void EZAnimSequence::EZAnimInfo::Describe(Type<EZAnimInfo>& type) {
    type.Field("anims", &EZAnimInfo::anims);
    type.Field("waitForSeconds", &EZAnimInfo::waitForSeconds);
}

void EZAnimSequence::Describe(Type<EZAnimSequence>& type) {
    type.Base<EZAnimBase>();
    type.Field("delay", &EZAnimSequence::delay);
    type.Field("animInfos", &EZAnimSequence::animInfos);
}

void EZAnimSequence::SetToStart() {
    for (const EZAnimInfo& group : animInfos) {
        // If two members write to the same target, the later one in the list wins, here and in
        // SetToEnd.
        for (const Ref<EZAnimBase>& anim : group.anims) {
            if (anim) {
                anim->SetToStart();
            }
        }
    }
}

void EZAnimSequence::SetToEnd() {
    for (const EZAnimInfo& group : animInfos) {
        for (const Ref<EZAnimBase>& anim : group.anims) {
            if (anim) {
                anim->SetToEnd();
            }
        }
    }
}

void EZAnimSequence::Play(CompleteCallback onComplete) {
    sequenceRoutine.Stop();
    // The first wait lasts until a later frame even with no delay, so the handle is stored before
    // a member or the callback can run.
    sequenceRoutine = StartRoutine(CR_Play(std::move(onComplete)));
}

void EZAnimSequence::InversePlay(CompleteCallback onComplete) {
    sequenceRoutine.Stop();
    sequenceRoutine = StartRoutine(CR_InversePlay(std::move(onComplete)));
}

Routine EZAnimSequence::CR_Play(CompleteCallback onComplete) {
    // With a delay of 1 and group waits of 2 and 3, the groups start at about 1 and 3 seconds, and
    // completion comes at 6.
    co_await WaitFor(delay);
    for (const EZAnimInfo& group : animInfos) {
        for (const Ref<EZAnimBase>& anim : group.anims) {
            if (anim) {
                anim->Play();
            }
        }
        // A wait of 0 is skipped rather than awaited, which would cost a frame, so the next group
        // starts in the same frame.
        if (group.waitForSeconds > 0) {
            co_await WaitFor(group.waitForSeconds);
        }
    }

    if (onComplete) {
        onComplete();
    }
}

Routine EZAnimSequence::CR_InversePlay(CompleteCallback onComplete) {
    co_await WaitFor(delay);
    for (auto group = animInfos.rbegin(); group != animInfos.rend(); ++group) {
        // Waiting before the group mirrors the forward run: with the same numbers, the second
        // group starts at 4 seconds and the first at 6, where the run completes.
        if (group->waitForSeconds > 0) {
            co_await WaitFor(group->waitForSeconds);
        }
        for (const Ref<EZAnimBase>& anim : group->anims) {
            if (anim) {
                anim->InversePlay();
            }
        }
    }

    if (onComplete) {
        onComplete();
    }
}

Wait EZAnimSequence::WaitFor(float seconds) const {
    // The flag governs the timeline's waits only; each member follows its own.
    return IsIgnoreTimeScale() ? RealSeconds(seconds) : Seconds(seconds);
}

}  // namespace VantorGames
