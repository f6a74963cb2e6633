#pragma once

#include <vector>

#include "core/gui/TextAdapter.h"
#include "engine/base/Vector.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/effects/ParticleSystem.h"
#include "engine/scene/Component.h"
#include "puzzle/PuzzleTypes.h"
#include "puzzle/goals/GoalSO.h"

namespace Carrowind {

/// A truck that waits for three boxes of its colour, some of its places kept for fragile ones. It counts the
/// boxes sent to it (the dock plans with that count) apart from the boxes that have landed; once all have
/// landed it pulses and drives off with them.
class Goal : public Engine::Component {
public:
    static void Describe(Engine::Type<Goal>& type);

    /// Sets up a fresh truck in the look's colour, its first `fragileNeeded` places kept for fragile boxes.
    void Init(Engine::Ref<GoalSO> goalSO, int fragileNeeded);

    int BoxArrived_Logic() const { return boxArrived_Logic; }
    /// Reaching the place count reports the truck logically full before the count is stored.
    void SetBoxArrived_Logic(int value);
    int BoxArrived_Visual() const { return boxArrived_Visual; }
    /// Reaching the place count reports the truck visually full and starts its drive-off, before the count
    /// is stored.
    void SetBoxArrived_Visual(int value);
    int FragileNeeded_Logic() const { return fragileNeeded_Logic; }
    void SetFragileNeeded_Logic(int value) { fragileNeeded_Logic = value; }
    int FragileNeeded_Visual() const { return fragileNeeded_Visual; }
    /// The bubble shows the new number, and shrinks away once it reaches zero.
    void SetFragileNeeded_Visual(int value);

    Carrowind::ColorType ColorType() const { return colorType; }
    /// Places that no drone has claimed yet, in index order; the drones take them from the front.
    std::vector<Engine::Ref<Engine::Transform>>& CurrentAnchorPoints() { return currentAnchorPoints; }
    std::vector<Engine::Ref<Engine::Transform>>& CurrentFragileAnchorPoints() {
        return currentFragileAnchorPoints;
    }
    /// The dust of the place that the next committed box is counted in.
    Engine::Ref<Engine::ParticleSystem> NextAnchorParticle() const;
    Engine::Ref<Engine::Transform> NextAnchorPoint() const;
    int RequiredBoxLeft() const;
    Engine::Vector3 EffectAnchor() const;
    /// The world x that the truck drives to when it leaves.
    void SetDestination(float value) { destination = value; }

    /// How many places the truck has.
    int PlaceCount() const { return static_cast<int>(anchorPoints.size()); }

private:
    void DriveOff();
    void ReturnBoxes();

    Engine::Ref<Engine::Transform> effectAnchor;
    std::vector<Engine::Ref<Engine::Transform>> anchorPoints;         ///< Normal places, by index.
    std::vector<Engine::Ref<Engine::Transform>> fragileAnchorPoints;  ///< Fragile places, by index.
    std::vector<Engine::Ref<Engine::MeshRenderer>> meshRenderers;     ///< The body, in the colour.
    float destination = 0;
    std::vector<Engine::Ref<Engine::Transform>> currentAnchorPoints;
    std::vector<Engine::Ref<Engine::Transform>> currentFragileAnchorPoints;
    int boxArrived_Logic = 0;
    Engine::Ref<Engine::SceneObject> fragileBubbleChat;
    Quenloft::GUI::TextAdapter fragileNeededText;
    std::vector<Engine::Ref<Engine::ParticleSystem>> anchorPointDustParticles;  ///< One a place index.
    int boxArrived_Visual = 0;
    int fragileNeeded_Logic = 0;
    int fragileNeeded_Visual = 0;  ///< Fragile boxes still to land: the bubble's number.
    Carrowind::ColorType colorType = Carrowind::ColorType::Red;
};

}  // namespace Carrowind
