#pragma once

#include "engine/base/AnimationCurve.h"
#include "engine/scene/Component.h"
#include "engine/ui/Image.h"

/// The first scene's bar: it fills over a little while, and then the main scene takes over.
class LoadingScreen : public Engine::Component {
public:
    static void Describe(Engine::Type<LoadingScreen>& type);

protected:
    void OnStart() override;

private:
    void LoadMainScene();

    Engine::Ref<Engine::Image> filler;  ///< Filled up to 1 from wherever it was authored.
    float waitTime = 2;                 ///< Seconds of game time.
    Engine::AnimationCurve animationCurve = Engine::AnimationCurve::Linear();
};
