#pragma once

#include "engine/scene/Component.h"
#include "shell/economy/CurrencyIconsEmitter.h"

/// Sends a handful of gems between two rectangles, to try the emitter out from a button.
class TestCurrecyEmitter : public Engine::Component {
public:
    static void Describe(Engine::Type<TestCurrecyEmitter>& type);

    void Play();

private:
    Engine::Ref<CurrencyIconsEmitter> currencyIconsEmitter;
    Engine::Ref<Engine::RectTransform> source;
    Engine::Ref<Engine::RectTransform> destination;
};
