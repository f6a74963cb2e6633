#pragma once

#include "engine/base/Color.h"
#include "engine/base/Vector.h"
#include "engine/scene/Component.h"

namespace Engine {
class Button;
class Image;
class TextGraphic;
class Transform;
}  // namespace Engine

namespace VantorGames {

/// The look of one tab button: while its tab is active it is drawn larger and with its active icon.
class MainTabUnit : public Engine::Component {
public:
    static void Describe(Engine::Type<MainTabUnit>& type);

    /// Swaps the icons at once and grows or shrinks over `runTime` seconds, from the scale it has now.
    /// Nothing while its object is inactive.
    void ChangeState(bool isActive, float runTime);
    /// Takes the look of the state at once, and ends a change under way.
    void ChangeStateImmediately(bool isActive);

private:
    void ShowIcons(bool isActive);
    Engine::Routine Scale(Engine::Vector3 to, float runTime);

    Engine::Vector3 normalScale{1, 1, 0};  ///< Flat: the depth is not kept.
    Engine::Vector3 highlightScale{1.2f, 1.2f, 0};
    Engine::Ref<Engine::Transform> imgContainer;  ///< What grows.
    // Kept for the screens that own the unit; it does nothing with them itself.
    Engine::Ref<Engine::Button> button;
    Engine::Ref<Engine::TextGraphic> title;
    Engine::Ref<Engine::Image> activeIcon;
    Engine::Ref<Engine::Image> inActiveIcon;
    Engine::Color color;
    Engine::RoutineHandle animationCR;
};

}  // namespace VantorGames
