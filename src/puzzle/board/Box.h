#pragma once

#include <vector>

#include "engine/base/AnimationCurve.h"
#include "engine/base/Color.h"
#include "engine/base/Vector.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Component.h"
#include "puzzle/PuzzleTypes.h"
#include "puzzle/goals/GoalSO.h"

namespace Carrowind {

class BoardSlot;

/// A coloured box on the board: its colour and kind, the chains that keep drones off it, and the ways it
/// enters the board, slides along its column and leaves. While it moves it cannot be taken.
class Box : public Engine::Component {
public:
    static constexpr int maxChainLayer = 2;

    static void Describe(Engine::Type<Box>& type);

    /// Takes the look's colour, and gives every renderer of the box its material.
    virtual void SetColor(Engine::Ref<GoalSO> goalSO);

    /// Shows that many chains, at most two, from the first. A negative count changes nothing.
    void InitChainLayer(int chainLayer);
    bool IsChained() const { return chainLayer > 0; }
    /// The layer goes at once; its chain bursts after `delay` seconds of game time.
    void RemoveChainLayer(float delay);
    /// The layer comes at once; its chain shows after `delay` seconds.
    void AddChainLayer(float delay);
    void ClearChainLayer();

    /// Puts the box on the slot and lets it rise from just below `spawnPoint` (in the world) after `delay`
    /// seconds, then travel to the slot in `moveDuration` seconds.
    void AnimateAppear(Engine::Ref<BoardSlot> destination, Engine::Vector3 spawnPoint, float moveDuration,
                       float delay);
    /// Puts the box on the slot at full size, at once.
    void ChainedAnimateAppear(Engine::Ref<BoardSlot> destination);
    /// Slides to the centre of the slot that it was just put on.
    void MoveOnBoard(Engine::Ref<BoardSlot> destination, float moveDuration, float delay);
    /// Goes back to the box pool after `delay` seconds.
    void AnimateDisappear(float delay);

    /// Outlines what can be seen of the box.
    void ShowOutline(Engine::Color color, float width);
    void HideOutline();

    /// Leaves the box with nothing of its own pending: no waiting move and no chain. The box pool calls it on
    /// every box that comes back, before it stops the box's tweens and outline.
    void ClearForPool();

    Engine::Vector2Int SlotIndex() const { return slotIndex; }
    void SetSlotIndex(Engine::Vector2Int value) { slotIndex = value; }
    Carrowind::ColorType ColorType() const { return colorType; }
    Carrowind::BoxType BoxType() const { return boxType; }
    bool EnableClick() const { return enableClick; }
    int ChainLayer() const { return chainLayer; }

protected:
    void OnWake() override;

    std::vector<Engine::Ref<Engine::MeshRenderer>> meshRenderers;

private:
    Engine::Routine Appear(Engine::Vector3 spawnPoint, float moveDuration, float delay);
    Engine::Routine Slide(float moveDuration, float delay);
    Engine::Routine Disappear(float delay);
    Engine::Routine BurstChain(int layer, float delay);
    Engine::Routine ShowChain(int layer, float delay);
    /// Work that waits keeps its handle here, so that a box going back to its pool can stop it.
    void Pend(Engine::Routine routine);
    void ShowChains(int count);

    Engine::Vector2Int slotIndex{0, 0};
    Engine::AnimationCurve spawnCurve;  ///< The ease of the rise out of the spawn point.
    Carrowind::ColorType colorType = Carrowind::ColorType::Red;
    Carrowind::BoxType boxType = Carrowind::BoxType::NORMAL;
    bool enableClick = true;
    std::vector<Engine::Ref<Engine::SceneObject>> chains;  ///< First layer first.
    int chainLayer = 0;
    std::vector<Engine::RoutineHandle> pending;
};

}  // namespace Carrowind
