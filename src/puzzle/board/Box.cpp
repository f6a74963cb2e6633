/*
 * Carries a box through its visits to the board: it is coloured and chained, enters, slides and
 * leaves, and the pool takes it back. The public methods change the state at once (slot, chain
 * count, `enableClick`) and pass the delayed, visible part to a coroutine through Pend.
 * ClearForPool stops the routines held in `pending`, so that none acts on a box that is in use
 * again. Moves end at local zero, so the box must be the slot's child before it travels.
 */
#include "puzzle/board/Box.h"

#include "core/events/GameEventHandler.h"
#include "core/helpers/GameObjectExt.h"
#include "engine/content/Type.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshOutline.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"
#include "puzzle/PuzzleEventCodes.h"
#include "puzzle/board/BoardSlot.h"
#include "puzzle/level/BoxPooling.h"
#include "shell/audio/SoundManager.h"

using namespace Engine;
using Quenloft::Events::GameEventHandler;
using VantorGames::Template::SoundManager;

namespace Carrowind {
namespace {

constexpr float enteringScale = 0.3f;
constexpr float spawnDepth = 0.5f;  ///< How far below its spawn point a box begins to rise.
constexpr float growSeconds = 0.5f;
constexpr float riseSeconds = 0.35f;
constexpr float burstScale = 1.2f;
constexpr float burstSeconds = 0.15f;

}  // namespace

void Box::Describe(Type<Box>& type) {
    type.Field("slotIndex", &Box::slotIndex);
    type.Field("spawnCurve", &Box::spawnCurve);
    type.Field("colorType", &Box::colorType);
    type.Field("meshRenderers", &Box::meshRenderers);
    type.Field("boxType", &Box::boxType);
    type.Field("enableClick", &Box::enableClick);
    type.Field("chains", &Box::chains);
    type.Field("chainLayer", &Box::chainLayer);
}

void Box::SetColor(Ref<GoalSO> goalSO) {
    // A colour without a look has been reported by the table of looks already.
    if (!goalSO) {
        return;
    }
    colorType = goalSO->ColorType();
    for (const Ref<MeshRenderer> renderer : meshRenderers) {
        renderer->SetSharedMaterial(goalSO->BoxMaterial());
    }
}

void Box::InitChainLayer(int value) {
    if (value < 0) {
        return;
    }
    chainLayer = std::min(value, maxChainLayer);
    ShowChains(chainLayer);
}

// From two layers, `chainLayer` becomes 1 and BurstChain gets 2, which is `chains[1]`, so the last
// chain shown goes first.
void Box::RemoveChainLayer(float delay) {
    if (chainLayer == 0) {
        return;
    }
    // The layer goes at once, so that a fill that runs during the delay already sees the box as it will be.
    const int layer = chainLayer;
    chainLayer = layer - 1;
    Pend(BurstChain(layer, delay));
}

void Box::AddChainLayer(float delay) {
    if (chainLayer >= maxChainLayer) {
        return;
    }
    chainLayer += 1;
    Pend(ShowChain(chainLayer, delay));
}

void Box::ClearChainLayer() {
    chainLayer = 0;
    ShowChains(0);
}

void Box::AnimateAppear(Ref<BoardSlot> destination, Vector3 spawnPoint, float moveDuration, float delay) {
    enableClick = false;
    GetTransform()->SetLocalScale(Vector3(enteringScale));
    destination->SetBoxOnSlot(this);
    // SetBoxOnSlot has just put the box at the slot's centre, so the start position must be set
    // after it.
    GetTransform()->SetPosition(spawnPoint - Vector3(0, spawnDepth, 0));
    GetObject()->SetActive(false);
    Pend(Appear(spawnPoint, moveDuration, delay));
}

void Box::ChainedAnimateAppear(Ref<BoardSlot> destination) {
    GetTransform()->SetLocalScale(Vector3(1));
    destination->SetBoxOnSlot(this);
}

// The destination is not needed, because the slide ends at local zero and the box is already the
// slot's child.
void Box::MoveOnBoard(Ref<BoardSlot> /*destination*/, float moveDuration, float delay) {
    enableClick = false;
    Pend(Slide(moveDuration, delay));
}

void Box::AnimateDisappear(float delay) {
    Pend(Disappear(delay));
}

void Box::ShowOutline(Color color, float width) {
    for (const Ref<MeshRenderer> renderer : meshRenderers) {
        const Ref<MeshOutline> outline =
            GameObjectExtensions::GetOrAddComponent<MeshOutline>(renderer->GetObject());
        outline->SetEnabled(true);
        outline->SetColor(color);
        outline->SetWidth(width);
        outline->SetMode(MeshOutline::Mode::Visible);
    }
}

void Box::HideOutline() {
    for (const Ref<MeshRenderer> renderer : meshRenderers) {
        // A renderer without an outline does not get one here, unlike in ShowOutline.
        if (const Ref<MeshOutline> outline = renderer->GetComponent<MeshOutline>()) {
            outline->SetEnabled(false);
        }
    }
}

void Box::ClearForPool() {
    // The routines go first: a burst left running could hide a chain or raise OnUnlock after the
    // box is in use again.
    for (const RoutineHandle& routine : std::exchange(pending, {})) {
        routine.Stop();
    }
    // The pool stops the tweens and hides the outline, but a chain stopped mid-burst keeps its size.
    for (const Ref<SceneObject> chain : chains) {
        chain->GetTransform()->SetLocalScale(Vector3(1));
    }
    ClearChainLayer();
    // Appear and Slide give the click back only at their end, so a box stopped on its way needs it
    // here.
    enableClick = true;
}

void Box::OnWake() {
    // Casts aim at slots, never at the boxes standing on them.
    if (const Ref<Collider> collider = GetComponent<Collider>()) {
        DestroyNow(collider);
    }
}

Routine Box::Appear(Vector3 /*spawnPoint*/, float moveDuration, float delay) {
    co_await Seconds(delay);

    GetObject()->SetActive(true);
    const Ref<Transform> transform = GetTransform();
    // Growth runs beside the travel and is not awaited. The click returns after the rise and the
    // move: with a `moveDuration` of 0.4 that is 0.35 + 0.4 = 0.75 seconds after the delay.
    Tweens::Scale(transform, 1, growSeconds).SetEase(Ease::OutBounce);
    Tween rise = Tweens::LocalMoveY(transform, 0, riseSeconds);
    if (!spawnCurve.IsEmpty()) {
        rise.SetEase(spawnCurve);
    }
    const TweenSequence travel =
        Tweens::Sequence(transform)
            .Append(rise)
            .AppendCallback({this, [] { SoundManager::TryPlaySFX(SFX::ContainerSpawn); }})
            .Append(Tweens::LocalMove(transform, {}, moveDuration).SetEase(Ease::Linear));
    co_await travel.Finished();
    enableClick = true;
}

Routine Box::Slide(float moveDuration, float delay) {
    co_await Seconds(delay);
    const Tween slide = Tweens::LocalMove(GetTransform(), {}, moveDuration).SetEase(Ease::OutFlash);
    co_await slide.Finished();
    enableClick = true;
}

Routine Box::Disappear(float delay) {
    co_await Seconds(delay);
    ClearChainLayer();
    GetObject()->SetActive(false);
    GetTransform()->SetLocalScale(Vector3(1));
    // Comes last, because the pool calls ClearForPool, which stops the box's pending routines.
    BoxPooling::Instance()->Add(this);
}

Routine Box::BurstChain(int layer, float delay) {
    co_await Seconds(delay);

    const Ref<SceneObject> chain = chains.at(static_cast<size_t>(layer - 1));
    const Tween burst = Tweens::Scale(chain->GetTransform(), burstScale, burstSeconds);
    co_await burst.Finished();
    chain->SetActive(false);
    chain->GetTransform()->SetLocalScale(Vector3(1));
    SoundManager::TryPlaySFX(SFX::DuctTape);

    // The current count decides, not `layer`, so a layer added during the burst holds the event
    // back.
    if (chainLayer == 0) {
        GameEventHandler::Invoke(BoxEventCode::OnUnlock);
    }
}

Routine Box::ShowChain(int layer, float delay) {
    co_await Seconds(delay);
    chains.at(static_cast<size_t>(layer - 1))->SetActive(true);
}

void Box::Pend(Routine routine) {
    // Finished routines are dropped first, so the list does not grow with each move of the box.
    std::erase_if(pending, [](const RoutineHandle& handle) { return !handle.IsRunning(); });
    pending.push_back(StartTask(this, std::move(routine)));
}

void Box::ShowChains(int count) {
    // A count of 1 shows `chains[0]` and hides the rest.
    for (size_t i = 0; i < chains.size(); ++i) {
        chains[i]->SetActive(static_cast<int>(i) < count);
    }
}

}  // namespace Carrowind
