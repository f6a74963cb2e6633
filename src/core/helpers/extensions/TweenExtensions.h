#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/tween/Tween.h"

namespace Engine {
class CanvasGroup;
class TextGraphic;
class Transform;
}  // namespace Engine

namespace ExtensionMethods {

// These four first kill the target's tweens, without completing them.

/// With `isIndependentUpdate` it runs on unscaled time.
Engine::Tween FadeIn(Engine::Ref<Engine::CanvasGroup> group, float duration,
                     Engine::Listener<> onComplete = nullptr, bool isIndependentUpdate = false);
Engine::Tween FadeOut(Engine::Ref<Engine::CanvasGroup> group, float duration,
                      Engine::Listener<> onComplete = nullptr, bool isIndependentUpdate = false);
/// To a scale of one.
Engine::Tween ScaleUp(Engine::Ref<Engine::Transform> transform, float duration,
                      Engine::Listener<> onComplete = nullptr, float delay = 0);
/// To a scale of zero.
Engine::Tween ScaleDown(Engine::Ref<Engine::Transform> transform, float duration,
                        Engine::Listener<> onComplete = nullptr, float delay = 0);

/// Pops the text to the second size and back to the first, and then lets a ghost of it swell and fade.
void DOFontSize(Engine::Ref<Engine::TextGraphic> text, int originalFontSize, int destinationFontSize);

/// Counts in the label. Where `formatNumberFunc` is missing or gives nothing, the number shows as it is.
Engine::Tween DOCount(Engine::Ref<Engine::TextGraphic> label, float from, float to, float duration,
                      std::function<std::optional<std::string>(float)> formatNumberFunc = nullptr);

}  // namespace ExtensionMethods
