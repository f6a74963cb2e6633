/*
 * Flies one drone to a dock slot or on to a truck, and delivers its box there. FlyToGoal books the
 * truck's count and place at once, then a coroutine rises, waits its turn, glides, drops the box
 * and reports the arrival. The truck's counts therefore come in pairs: the `_Logic` ones change at
 * dispatch, the `_Visual` ones when the box lands or the drone is done. A flight to a truck
 * replaces one to a slot, and not the other way round.
 */
#include "puzzle/drones/DroneOnSlot.h"

#include <algorithm>
#include <cmath>

#include "core/events/GameEventHandler.h"
#include "engine/base/Log.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "puzzle/PuzzleEventCodes.h"
#include "puzzle/board/FragileBox.h"
#include "puzzle/goals/Dock.h"
#include "puzzle/level/FXPooling.h"
#include "shell/audio/SoundManager.h"
#include "shell/economy/CurrencyManager.h"

using namespace Engine;
using Quenloft::Events::GameEventHandler;
using VantorGames::Template::SoundManager;

namespace Carrowind {
namespace {

constexpr float liftHeight = 2;  ///< Above a slot, or the world height a drone rises to for a truck.
constexpr float parkHeight = 1;  ///< A parked drone hovers this far above its slot.
constexpr float departureGap = 0.15f;
constexpr float dropSeconds = 0.5f;
constexpr float landingMark = 0.18f;  ///< Into the drop, when the box is heard and seen to land.
constexpr float flyAwayHeight = 10;
constexpr float starRise = 2;
constexpr float starRiseSeconds = 0.35f;
constexpr float starSeconds = 1;
constexpr float fullTruckCoins = 2;
constexpr int rewardedIndex = 2;  ///< The third drone of a dispatch fills an empty truck.

/// A rise lasts its full time for a drone at the height it is measured from, less the farther the drone is
/// from it, and takes no time from 2 away.
float RiseSeconds(float distance) {
    return std::max(0.0f, Dock::MAX_FLY_DURATION * (1 - distance / liftHeight));
}

}  // namespace

DroneOnSlot::DroneOnSlot(Ref<Carrowind::Drone> drone, Ref<Object> owner) : drone(drone), owner(owner) {}

void DroneOnSlot::FlyToSlot() {
    // A drone already bound for a truck has booked a place there and must not be turned back to
    // the dock.
    if (isFlyingToGoal) {
        return;
    }
    if (!slot) {
        Log::Error("Slot is null");
        return;
    }
    moveToSlotSequence.Kill();
    const Ref<Transform> transform = DroneTransform();
    transform->SetParent(slot, Keep::WorldPlacement);
    const Vector3 target = slot->Position();
    const Vector3 from = transform->Position();

    // Tweens left on the transform from the shape, such as the spread of a drag, would fight the
    // flight for the same position.
    Tweens::Kill(transform);
    drone->StartFly();

    const float distance = std::hypot(target.x - from.x, target.z - from.z);
    // Time grows with the ground distance up to a cap: half of MAX_DISTANCE takes half of
    // MAX_DURATION, and anything beyond MAX_DISTANCE takes no longer than MAX_DURATION.
    const float glideSeconds =
        std::min(distance, Dock::MAX_DISTANCE) / Dock::MAX_DISTANCE * Dock::MAX_DURATION;
    // The drone rises, crosses in x and z together, then sinks to its parking height, so it passes
    // above whatever stands between.
    moveToSlotSequence =
        Tweens::Sequence(transform)
            .Append(Tweens::MoveY(transform, target.y + liftHeight, RiseSeconds(std::abs(target.y - from.y)))
                        .SetEase(Ease::Linear))
            .Append(Tweens::MoveX(transform, target.x, glideSeconds))
            .Join(Tweens::MoveZ(transform, target.z, glideSeconds))
            .Append(Tweens::MoveY(transform, target.y + parkHeight, Dock::MAX_FLY_DURATION));
    // The callback holds the drone itself rather than this object, so it does not depend on this
    // object still existing when the drone parks.
    moveToSlotSequence.OnComplete({drone, [parked = drone] { parked->StopFly(); }});
}

void DroneOnSlot::FlyToGoal(Ref<Carrowind::Goal> truck, int dispatchIndex) {
    if (!truck) {
        Log::Error("goal is null");
        return;
    }
    hasGoal = true;
    goal = truck;
    index = dispatchIndex;
    // Listeners can already read the truck and the index, but the truck's counts and places are
    // still those from before this drone.
    GameEventHandler::Invoke(DroneOnSlotEventCode::OnFlyToGoal, {Ref<DroneOnSlot>(this)});

    isFlyingToGoal = true;
    moveToSlotSequence.Kill();
    dust = goal->NextAnchorParticle();
    // Drones of one dispatch leave one after another: index 0 at once, index 1 after 0.15 s, index
    // 2 after 0.3 s.
    const float wait = static_cast<float>(index) * departureGap;
    // Counted now rather than on landing, so that whoever dispatches the next drone sees this box
    // as already on its way.
    goal->SetBoxArrived_Logic(goal->BoxArrived_Logic() + 1);

    const Ref<Box> box = drone->HoldingBox();
    auto& fragilePlaces = goal->CurrentFragileAnchorPoints();
    auto& places = goal->CurrentAnchorPoints();
    // A fragile box takes a fragile place while the truck still needs one and has one free;
    // otherwise it goes to an ordinary place. The choice is remembered, because the visible count
    // has to follow it at landing.
    tookFragilePlace = box.As<FragileBox>() && goal->FragileNeeded_Logic() > 0 && !fragilePlaces.empty();
    auto& chosen = tookFragilePlace ? fragilePlaces : places;
    if (chosen.empty()) {
        Log::Error("{} has no free place left", goal->Name());
    } else {
        place = chosen.front();
        // `chosen` refers to the truck's own list, so removing the place here keeps the next drone
        // from picking it too.
        chosen.erase(chosen.begin());
    }
    if (tookFragilePlace) {
        goal->SetFragileNeeded_Logic(goal->FragileNeeded_Logic() - 1);
    }

    drone->StartFly();
    const float height = DroneTransform()->Position().y;
    StartTask(owner, Deliver(Self(), RiseSeconds(height), wait));
}

// Takes the shared pointer by value, which keeps this object alive through all the waits even if
// its other holders let go of it.
Routine DroneOnSlot::Deliver(std::shared_ptr<DroneOnSlot> self, float rise, float wait) {
    const Ref<Transform> transform = self->DroneTransform();
    co_await Tweens::MoveY(transform, liftHeight, rise).SetEase(Ease::Linear).Finished();
    if (wait > 0) {
        co_await Seconds(wait);
    }
    // Time has passed since the dispatch, and the drone or the place in the truck may be gone by
    // now.
    if (!self->drone || !self->place) {
        co_return;
    }
    Tweens::Kill(transform);
    transform->SetParent(self->place, Keep::WorldPlacement);
    self->GlideAndDrop();
    co_await self->moveToGoalSequence.Finished();
    if (self->drone) {
        co_await Arrive(self);
    }
}

// Once the drone is a child of the place, a local x and z of 0 lies right above it, and the glide
// follows a truck that moves meanwhile. The height is a world value read once, when the sequence
// is built.
void DroneOnSlot::GlideAndDrop() {
    const Ref<Transform> transform = DroneTransform();
    const Ref<Box> box = drone->HoldingBox();
    const float glide = Dock::MAX_DURATION;
    const Ref<Transform> target = place;
    const Tween glideX =
        Tweens::LocalMoveX(transform, 0, glide)
            .OnStart({transform, [transform, target] { transform->SetParent(target, Keep::WorldPlacement); }})
            .OnComplete({transform, [box, target] {
                             if (box && target) {
                                 // The box changes parent at the end of the glide. The drop then
                                 // brings it to local height 0 of the place instead of the
                                 // drone's, and the drone can leave without it.
                                 box->GetTransform()->SetParent(target, Keep::WorldPlacement);
                             }
                         }});
    const Tween landing =
        Tweens::Timer(transform, landingMark).OnComplete({transform, [self = Self()] {
                                                              if (self->tookFragilePlace && self->goal) {
                                                                  self->goal->SetFragileNeeded_Visual(
                                                                      self->goal->FragileNeeded_Visual() - 1);
                                                              }
                                                              if (self->dust && self->place) {
                                                                  self->dust->GetTransform()->SetPosition(
                                                                      self->place->Position());
                                                                  self->dust->Play();
                                                              }
                                                              SoundManager::TryPlaySFX(SFX::ContainerDrop);
                                                          }});
    moveToGoalSequence = Tweens::Sequence(transform)
                             .Append(Tweens::LocalMoveZ(transform, 0, glide))
                             .Join(Tweens::MoveY(transform, place->Position().y + liftHeight, glide))
                             // Last, so that the box is let go once the whole glide is over.
                             .Join(glideX);
    if (box) {
        // The box falls for 0.5 s with a bounce, and the joined timer fires 0.18 s into the fall,
        // so count, dust and sound come with the first impact rather than after the last bounce.
        moveToGoalSequence.Append(
            Tweens::LocalMoveY(box->GetTransform(), 0, dropSeconds).SetEase(Ease::OutBounce));
        moveToGoalSequence.Join(landing);
    } else {
        moveToGoalSequence.Append(landing);
    }
}

Routine DroneOnSlot::Arrive(std::shared_ptr<DroneOnSlot> self) {
    // The drone is sent off first and rises by itself, so the reward's wait below does not hold it
    // over the truck.
    self->drone->FlyAway(flyAwayHeight);
    if (self->goal) {
        self->goal->SetBoxArrived_Visual(self->goal->BoxArrived_Visual() + 1);
    }
    if (self->index == rewardedIndex && self->goal) {
        const Vector3 anchor = self->goal->EffectAnchor();
        const Ref<FXPooling> effects = FXPooling::Instance();
        const Ref<ParticleSystem> star = effects ? effects->Get(FXPooling::FX::STAR_EXPLOSION) : nullptr;
        if (star) {
            star->GetTransform()->SetPosition(anchor);
            Tweens::MoveY(star->GetTransform(), anchor.y + starRise, starRiseSeconds).SetEase(Ease::OutFlash);
            star->Play();
        }
        const Ref<Camera> camera = Camera::Main();
        if (const Ref<CurrencyManager> currencies = CurrencyManager::Instance()) {
            currencies->AcquireWithAnimation(CurrencyType::Standard, fullTruckCoins, ResourceLocation::None,
                                             "full-truck",
                                             camera ? camera->WorldToScreenPoint(anchor) : anchor);
        }
        // The star gets its second before it returns to the pool. This also delays the closing
        // event for the drone with index 2, while the others raise it at once.
        co_await Seconds(starSeconds);
        if (star) {
            // `effects` needs no test of its own, since a star exists only if the pool gave one.
            effects->Add(FXPooling::FX::STAR_EXPLOSION, star);
        }
    }
    GameEventHandler::Invoke(DroneOnSlotEventCode::OnEndFlyToGoal, {Ref<DroneOnSlot>(self)});
}

}  // namespace Carrowind
