#pragma once

#include "engine/ui/Graphic.h"
#include "presentation/tween/EZAnim.h"

namespace VantorGames {

/// Tweens the colour of a UI graphic, every channel alike and without a clamp. Without a graphic it does
/// nothing but keep time.
class EZAnimColor : public EZAnim<Engine::Color> {
public:
    static void Describe(Engine::Type<EZAnimColor>& type);

protected:
    void SetAnimationCallBack() override;

private:
    Engine::Ref<Engine::Graphic> graphic;
};

}  // namespace VantorGames
