/*
 * Keeps one tally of boxes committed to a truck and one of boxes landed, and turns the last
 * landing into its departure. Init decides which places are fragile and fills the lists of
 * unclaimed places. The two count setters compare with PlaceCount, the size of anchorPoints, and
 * raise the events; the visual one also starts DriveOff, whose last step calls ReturnBoxes to
 * empty and hide the truck.
 */
#include "puzzle/goals/Goal.h"

#include <string>

#include "core/events/GameEventHandler.h"
#include "engine/content/Type.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "puzzle/PuzzleEventCodes.h"
#include "puzzle/board/Box.h"
#include "puzzle/level/BoxPooling.h"
#include "shell/audio/SoundManager.h"

using namespace Engine;
using Quenloft::Events::GameEventHandler;
using VantorGames::Template::SoundManager;

namespace Carrowind {
namespace {

constexpr float pulseScale = 1.2f;
constexpr float pulseSeconds = 0.1f;  ///< Each way.
constexpr float driveSeconds = 1;
constexpr float bubbleDelay = 0.15f;
constexpr float bubbleShrinkSeconds = 0.5f;

/// The place's marking: the first renderer at or below it, hidden or not.
Ref<MeshRenderer> MarkingOf(Ref<Transform> place) {
    return place->GetObject()->GetComponentInChildren<MeshRenderer>(Search::IncludeInactive);
}

}  // namespace

void Goal::Describe(Type<Goal>& type) {
    type.Field("effectAnchor", &Goal::effectAnchor);
    type.Field("anchorPoints", &Goal::anchorPoints);
    type.Field("fragileAnchorPoints", &Goal::fragileAnchorPoints);
    type.Field("meshRenderers", &Goal::meshRenderers);
    type.Field("destination", &Goal::destination);
    // Bound as a plain member, so a value written through this entry bypasses SetBoxArrived_Logic
    // and raises no event.
    type.Field("boxArrived_Logic", &Goal::boxArrived_Logic);
    type.Field("fragileBubbleChat", &Goal::fragileBubbleChat);
    type.Field("fragileNeededText", &Goal::fragileNeededText);
    type.Field("anchorPointDustParticles", &Goal::anchorPointDustParticles);
    type.Field("boxArrived_Visual", &Goal::boxArrived_Visual);
    type.Field("fragileNeeded_Logic", &Goal::fragileNeeded_Logic);
    type.Field("fragileNeeded_Visual", &Goal::fragileNeeded_Visual);
    type.Field("colorType", &Goal::colorType);
}

// Meant for one call per truck: the place lists are appended to, and places are switched on but
// not off, so a second call would add to the first one's places.
void Goal::Init(Ref<GoalSO> goalSO, int fragileNeeded) {
    // A colour without a look has been reported by the table of looks already.
    if (!goalSO) {
        return;
    }
    fragileNeeded_Logic = fragileNeeded;
    fragileNeeded_Visual = fragileNeeded;
    colorType = goalSO->ColorType();

    if (fragileBubbleChat) {
        if (const Ref<Image> bubble = fragileBubbleChat->GetComponent<Image>()) {
            bubble->SetSprite(goalSO->BubbleChat());
        }
        fragileBubbleChat->SetActive(fragileNeeded > 0);
    }
    if (fragileNeeded > 0) {
        fragileNeededText.FillPlaceholder(std::to_string(fragileNeeded));
    }

    for (const Ref<MeshRenderer> renderer : meshRenderers) {
        renderer->SetSharedMaterial(goalSO->GoalMaterial());
    }
    for (int i = 0; i < PlaceCount(); ++i) {
        const Ref<Transform> place = anchorPoints.at(static_cast<size_t>(i));
        // Both lists go by the same index, and at throws if this one is shorter than anchorPoints.
        const Ref<Transform> fragilePlace = fragileAnchorPoints.at(static_cast<size_t>(i));
        if (const Ref<MeshRenderer> marking = MarkingOf(place)) {
            marking->SetSharedMaterial(goalSO->TruckSlotMaterial());
        }
        if (const Ref<MeshRenderer> marking = MarkingOf(fragilePlace)) {
            marking->SetSharedMaterial(goalSO->FragileTruckDecal());
        }
        // With three places and one fragile box, index 0 uses its fragile anchor, and 1 and 2
        // their normal ones.
        if (i < fragileNeeded) {
            fragilePlace->GetObject()->SetActive(true);
            currentFragileAnchorPoints.push_back(fragilePlace);
        } else {
            place->GetObject()->SetActive(true);
            currentAnchorPoints.push_back(place);
        }
    }
}

void Goal::SetBoxArrived_Logic(int value) {
    // A listener that reads the count during the event still sees the old one: going from 2 to 3
    // on a truck of three, RequiredBoxLeft still gives 1.
    if (value == PlaceCount()) {
        GameEventHandler::Invoke(GoalEventCode::OnFull_Logic, {Ref<Goal>(this)});
    }
    boxArrived_Logic = value;
}

void Goal::SetBoxArrived_Visual(int value) {
    // The old value isn't looked at, so the full count must be set once; a repeat would report and
    // drive off again.
    if (value == PlaceCount()) {
        GameEventHandler::Invoke(GoalEventCode::OnFull_Visual, {Ref<Goal>(this)});
        DriveOff();
    }
    boxArrived_Visual = value;
}

void Goal::SetFragileNeeded_Visual(int value) {
    // Returning on an unchanged number keeps a repeated zero from starting the shrink again.
    if (value == fragileNeeded_Visual) {
        return;
    }
    fragileNeeded_Visual = value;
    fragileNeededText.FillPlaceholder(std::to_string(value));
    if (value <= 0 && fragileBubbleChat) {
        Tweens::Scale(fragileBubbleChat->GetTransform(), 0, bubbleShrinkSeconds)
            .SetDelay(bubbleDelay)
            .SetEase(Ease::OutBack);
    }
}

Ref<ParticleSystem> Goal::NextAnchorParticle() const {
    // The logical count doubles as the next place's index, so ask before raising it. With one box
    // committed this is index 1; on a full truck of three, index 3 is past the last place.
    return anchorPointDustParticles.at(static_cast<size_t>(boxArrived_Logic));
}

Ref<Transform> Goal::NextAnchorPoint() const {
    return anchorPoints.at(static_cast<size_t>(boxArrived_Logic));
}

int Goal::RequiredBoxLeft() const {
    // Boxes still in the air count as arrived here, since the logical tally is used.
    return PlaceCount() - boxArrived_Logic;
}

Vector3 Goal::EffectAnchor() const {
    return effectAnchor->Position();
}

// Takes about 1.2 seconds: 0.1 up, 0.1 back, 1 driving. The destination is read as the sequence is
// built, so SetDestination has to come before the last box lands.
void Goal::DriveOff() {
    const Ref<Transform> transform = GetTransform();
    Tweens::Sequence(transform)
        .Append(Tweens::Scale(transform, pulseScale, pulseSeconds).SetEase(Ease::Linear))
        .Append(Tweens::Scale(transform, 1, pulseSeconds).SetEase(Ease::Linear))
        .Append(Tweens::MoveX(transform, destination, driveSeconds).OnComplete({this, &Goal::ReturnBoxes}))
        .OnStart({this, [] { SoundManager::TryPlaySFX(SFX::Match, 1); }});
}

void Goal::ReturnBoxes() {
    // The pool takes each box away from the truck, so walk a copy.
    const std::vector<Ref<Box>> boxes = GetObject()->GetComponentsInChildren<Box>(Search::IncludeInactive);
    // Without a pool the boxes stay on the truck and are hidden along with it.
    if (const Ref<BoxPooling> pool = BoxPooling::Instance()) {
        for (const Ref<Box> box : boxes) {
            pool->Add(box);
        }
    }
    GetObject()->SetActive(false);
}

}  // namespace Carrowind
