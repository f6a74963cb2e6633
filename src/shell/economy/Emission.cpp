/*
 * Flies a batch of currency icons from a start point to an end point, in one of three patterns,
 * and tells listeners as they arrive. Each pattern passes through Begin, which settles an empty
 * batch at once, or else registers the emission with its emitter and creates a marker at either
 * end. The icons are taken from the emitter and all end up in Arrive, which hands them back and
 * counts them. Finish depends on that count, so an icon that is taken must arrive exactly once.
 * Listeners and optional settings belong before the emit call, which can already invoke callbacks.
 */
#include "shell/economy/Emission.h"

#include <algorithm>

#include "engine/base/Numbers.h"
#include "engine/routines/Time.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"

using namespace Engine;

namespace {

/// A spawn position nearer the origin than this counts as none.
constexpr float noSpawnPosition = 1e-10f;
/// A radiating icon whose random direction is shorter than this pops straight up to its place.
constexpr float shortestDirection = 1e-5f;
/// The first icon of a radiate pops out to this share of the start radius, the last to all of it.
constexpr float innermostRadius = 0.1f;

Vector2 AnchoredOf(Ref<RectTransform> rect) {
    return rect->AnchoredPosition();
}

}  // namespace

CurrencyIconsEmitter::Emission::Emission(Ref<CurrencyIconsEmitter> emitter, CurrencyType currencyType,
                                         Ref<SceneObject> baseSrcDes, Vector3 from, Vector3 to, int amount,
                                         float emitDuration, float moveDuration, float startRadius,
                                         float endRadius)
    : emitter(emitter),
      currencyType(currencyType),
      baseSrcDes(baseSrcDes),
      from(from),
      to(to),
      amount(amount),
      emitDuration(emitDuration),
      moveDuration(moveDuration),
      startRadius(startRadius),
      endRadius(endRadius) {}

void CurrencyIconsEmitter::Emission::Emit() {
    if (Begin()) {
        emitter->StartRoutine(EmitEachInTurn(std::static_pointer_cast<Emission>(shared_from_this())));
    }
}

void CurrencyIconsEmitter::Emission::BurstEmit() {
    if (Begin()) {
        emitter->StartRoutine(BurstAll(std::static_pointer_cast<Emission>(shared_from_this())));
    }
}

void CurrencyIconsEmitter::Emission::RadiateEmit() {
    if (Begin()) {
        for (int index = 0; index < amount; ++index) {
            Radiate(index);
        }
    }
}

// A true result guarantees at least one icon, which the division in EmitEachInTurn relies on. An
// empty batch is neither kept by the emitter nor given markers, so it must not go through Finish.
bool CurrencyIconsEmitter::Emission::Begin() {
    if (amount <= 0) {
        allMoveComplete.Invoke();
        return false;
    }

    // The tween callbacks capture a bare this, so the emitter has to hold the emission until
    // Finish releases it.
    emitter->Keep(std::static_pointer_cast<Emission>(shared_from_this()));
    startMarker = emitter->CreateMarker(from);
    endMarker = emitter->CreateMarker(to);
    return true;
}

bool CurrencyIconsEmitter::Emission::HasSpawnPosition() const {
    return glm::dot(spawnPos, spawnPos) >= noSpawnPosition;
}

// Picks a new random point around the marker at each call, so a caller that needs the same point
// again must store it, as BurstAll does in BurstData.
Vector2 CurrencyIconsEmitter::Emission::StartPoint() {
    return AnchoredOf(startMarker) + startRadius * emitter->random.InsideUnitCircle();
}

Vector2 CurrencyIconsEmitter::Emission::EndPoint() {
    return AnchoredOf(endMarker) + endRadius * emitter->random.InsideUnitCircle();
}

// The shared pointer is taken by value, so the routine's frame keeps the emission alive across the
// waits. The first icon leaves without waiting: 50 icons over 1 second leave 0.02 seconds apart,
// the last at about 0.98.
Routine CurrencyIconsEmitter::Emission::EmitEachInTurn(std::shared_ptr<Emission> self) {
    const float interval = self->emitDuration / static_cast<float>(self->amount);
    for (int emitted = 0; emitted < self->amount; ++emitted) {
        if (emitted > 0) {
            co_await RealSeconds(interval);
        }
        self->EmitOne();
    }
}

// With a spawn position the icon first gathers at its start point, otherwise it is placed there
// directly. Both ways lead to Fly, so the start delay counts from the moment the icon is at its
// start.
void CurrencyIconsEmitter::Emission::EmitOne() {
    eachMoveStart.Invoke();
    const Ref<RectTransform> icon = emitter->TakeIcon(currencyType);
    if (!HasSpawnPosition()) {
        icon->SetAnchoredPosition(StartPoint());
        Fly(icon);
        return;
    }

    icon->SetAnchoredPosition(Vector2(spawnPos));
    Tweens::AnchoredMove(icon, StartPoint(), spawnToFromPosDuration).OnComplete({this, [this, icon] {
                                                                                     Fly(icon);
                                                                                 }});
}

// Delay and flight run on unscaled time, so slowing or pausing game time does not hold them up.
void CurrencyIconsEmitter::Emission::Fly(Ref<RectTransform> icon) {
    icon->GetObject()->SetActive(true);
    Tweens::AnchoredMove(icon, EndPoint(), moveDuration)
        .SetUnscaledTime()
        .SetDelay(startDelay)
        .OnComplete({this, [this, icon] { Arrive(icon); }});
}

Routine CurrencyIconsEmitter::Emission::BurstAll(std::shared_ptr<Emission> self) {
    const bool hasSpawnPosition = self->HasSpawnPosition();
    const Vector2 spawnPoint(self->spawnPos);

    std::vector<BurstData> icons;
    // Each icon keeps its own start even when all are placed on the shared spawn point, because
    // both the gathering and the flight interpolate with it.
    for (int index = 0; index < self->amount; ++index) {
        const Ref<RectTransform> icon = self->emitter->TakeIcon(self->currencyType);
        const Vector2 start = self->StartPoint();
        icon->SetAnchoredPosition(hasSpawnPosition ? spawnPoint : start);
        icons.push_back({icon, start});
    }

    // The check on the duration also keeps the division below from dividing by zero.
    if (hasSpawnPosition && self->spawnToFromPosDuration > 0) {
        // The loop tests t before raising it and clamps it on use, so the last pass lands exactly
        // on the start points. With a duration of 0.5 and frames of 0.3 seconds, t becomes 0.6 and
        // then 1.2, which is used as 1.
        for (float t = 0; t <= 1;) {
            t += Time::Delta() / self->spawnToFromPosDuration;
            for (const BurstData& icon : icons) {
                icon.IconInstance->SetAnchoredPosition(Lerp(spawnPoint, icon.FromPosition, Clamp01(t)));
            }
            co_await NextFrame();
        }
    }

    co_await Seconds(self->startDelay);
    for (float t = 0; t <= 1;) {
        t += Time::Delta() / self->moveDuration;
        for (const BurstData& icon : icons) {
            icon.IconInstance->SetAnchoredPosition(Lerp(icon.FromPosition, self->EndPoint(), Clamp01(t)));
        }
        co_await NextFrame();
    }

    // The routine's list is emptied before any listener runs. The last Arrive releases the
    // emission from the emitter, but self still holds it until the routine ends.
    for (const BurstData& icon : std::exchange(icons, {})) {
        self->Arrive(icon.IconInstance);
    }
}

// Spreads the icons evenly by index over radius and delay. With 5 icons and a start radius of 200,
// the radii are 20, 65, 110, 155 and 200, and later icons pop later if the delay range ascends. A
// single icon gets t = 0, so the innermost radius and the first delay. The spawn position and
// start delay play no part here.
void CurrencyIconsEmitter::Emission::Radiate(int index) {
    const CurrencyEmitterConfigSO& config = *emitter->currencyEmitterConfigSO;
    const float t = Clamp01(static_cast<float>(index) / static_cast<float>(std::max(amount - 1, 1)));
    const float radius = Lerp(innermostRadius * startRadius, startRadius, t);
    const float popDelay = Lerp(config.radiateDelayRange.x, config.radiateDelayRange.y, t);

    eachMoveStart.Invoke();
    const Ref<RectTransform> icon = emitter->TakeIcon(currencyType);
    icon->SetAnchoredPosition(AnchoredOf(startMarker));

    // Normalizing makes the radius alone decide the distance. A vector close to zero has no usable
    // direction, so that icon stays on the marker.
    Vector2 direction = emitter->random.InsideUnitCircle();
    direction = glm::length(direction) > shortestDirection ? glm::normalize(direction) : Vector2(0);

    Tweens::AnchoredMove(icon, AnchoredOf(startMarker) + radius * direction, config.radiateDuration)
        .SetDelay(popDelay)
        .SetEase(Ease::OutCubic)
        .SetUnscaledTime()
        .OnComplete({this, [this, icon] { FlyAfterPopping(icon); }});
    // Growing shares the delay and duration of the move, so the icon reaches full size as it
    // reaches its place. Only the move has a completion callback, which keeps it to one flight per
    // icon.
    icon->SetLocalScale(Vector3(config.initScale));
    Tweens::Scale(icon, 1.0f, config.radiateDuration)
        .SetDelay(popDelay)
        .SetEase(Ease::InCubic)
        .SetUnscaledTime();
}

// Each icon draws its own delay, so the group breaks up as it leaves. A range of 0.1 to 0.3 with a
// delayToMove of 0.5 gives waits between 0.6 and 0.8 seconds.
void CurrencyIconsEmitter::Emission::FlyAfterPopping(Ref<RectTransform> icon) {
    const CurrencyEmitterConfigSO& config = *emitter->currencyEmitterConfigSO;
    const float delay =
        emitter->random.Range(config.moveDelayRange.x, config.moveDelayRange.y) + config.delayToMove;
    Tweens::AnchoredMove(icon, EndPoint(), moveDuration)
        .SetDelay(delay)
        .SetEase(Ease::InBack)
        .SetUnscaledTime()
        .OnComplete({this, [this, icon] { Arrive(icon); }});
}

// The icon goes back to the emitter before the listeners hear of its arrival. Finish may end this
// object's life, so nothing may touch a member after it.
void CurrencyIconsEmitter::Emission::Arrive(Ref<RectTransform> icon) {
    emitter->ReturnIcon(icon);
    eachMoveComplete.Invoke();
    if (++arrivedCount == amount) {
        Finish();
    }
}

// Release must stay the last step, since the listeners and the emitter reference are members of
// this object.
void CurrencyIconsEmitter::Emission::Finish() {
    Destroy(startMarker->GetObject());
    Destroy(endMarker->GetObject());
    allMoveComplete.Invoke();
    // The last of it may go with this.
    emitter->Release(*this);
}
