#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace Engine {
class CanvasGroup;
class TextGraphic;
}  // namespace Engine

/// The panel of words that a tutorial fades in and out beside its hint.
class FTUETextBox : public Engine::Component {
public:
    static void Describe(Engine::Type<FTUETextBox>& type);

    Engine::Ref<Engine::CanvasGroup> CanvasGroup() const { return canvasGroup; }

    /// Stops the fade under way. A duration of 0 sets the alpha at once; any other fades to it in that many
    /// seconds of game time.
    void Fade(float value, float duration);
    void UpdateText(const std::string& value);

protected:
    void OnWake() override;

private:
    Engine::Ref<Engine::CanvasGroup> canvasGroup;
    Engine::Ref<Engine::TextGraphic> text;
    std::string term;  ///< When set, the text shown from the start, in the player's language.
    Engine::Tween tween;
};
