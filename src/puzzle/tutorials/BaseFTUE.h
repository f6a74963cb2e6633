#pragma once

#include "engine/base/Vector.h"
#include "engine/object/Payload.h"
#include "engine/scene/Component.h"

class PPrefBoolVariable;

namespace Engine {
class Camera;
class Canvas;
}  // namespace Engine

namespace Carrowind {
class CW_LevelController;
}  // namespace Carrowind

/// The common part of the first-time tutorials. A tutorial sits in a level's template and runs once from that
/// level's start until the player shows that the lesson was learned; after that its stored flag keeps it
/// inert for good. It owns its canvas, the darkening canvas and an overlay camera that draws the layer "FTUE"
/// above the darkening, and it holds the level in tutorial mode while it runs.
class BaseFTUE : public Engine::Component {
public:
    static void Describe(Engine::Type<BaseFTUE>& type);

    /// The level has started: tutorial mode on, the tutorial's canvas shown, the overlay camera in line with
    /// the main camera.
    virtual void Init();
    /// Marks the lesson learned, for good. The parameters are not read.
    virtual void PassFTUE(const Engine::Payload& parameters);

    /// The anchored position on the tutorial's canvas of a viewport point (0 to 1, from the bottom left).
    Engine::Vector2 ViewportToAnchorPosition(Engine::Vector2 originViewport) const;

    bool IsPassed() const;
    float ScreenWidth() const { return screenWidth; }
    float ScreenHeight() const { return screenHeight; }
    Engine::Ref<Engine::Canvas> GetFTUECanvas() const { return FTUECanvas; }

protected:
    void OnWake() override;
    void OnDestroy() override;

    /// Whether the tutorial set itself up when it woke, which it does only while not yet passed.
    bool IsSetUp() const { return isSetUp; }
    /// Whether this tutorial keeps the level in tutorial mode, from its start until it gives the board back.
    bool HoldsBoard() const { return holdsBoard; }
    /// Puts the level in tutorial mode on this tutorial's behalf.
    void HoldBoard();
    /// Gives the board back. Tutorial mode stays on while another tutorial of the level or the pick-up still
    /// holds it, as both may share a level with this one.
    void ReleaseBoard();
    void SetCoverageShown(bool isShown);
    Engine::Ref<Carrowind::CW_LevelController> LevelController() const { return levelController; }
    /// Moves the object and everything under it to the layer "FTUE", which the overlay camera draws above the
    /// darkening, or back to "Default". Nothing for none.
    static void SetHighlighted(Engine::Ref<Engine::SceneObject> object, bool isLit);

private:
    Engine::Ref<PPrefBoolVariable> passFTUE;
    Engine::Ref<Engine::Canvas> FTUECanvas;
    Engine::Ref<Carrowind::CW_LevelController> levelController;
    Engine::Ref<Engine::Canvas> coverageCanvas;
    Engine::Ref<Engine::Camera> FTUECamera;
    float screenWidth = 0;
    float screenHeight = 0;
    bool isSetUp = false;
    bool holdsBoard = false;
};
