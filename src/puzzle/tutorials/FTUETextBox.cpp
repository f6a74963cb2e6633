/*
 * Sets the words and the alpha of a panel: OnWake translates the term if there is one, UpdateText
 * replaces the words as given, and Fade keeps one tween at a time.
 */
#include "puzzle/tutorials/FTUETextBox.h"

#include "core/helpers/LocHelper.h"
#include "engine/content/Type.h"
#include "engine/text/TextGraphic.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiTweens.h"

using namespace Engine;

void FTUETextBox::Describe(Type<FTUETextBox>& type) {
    type.Field("canvasGroup", &FTUETextBox::canvasGroup);
    type.Field("text", &FTUETextBox::text);
    type.Field("term", &FTUETextBox::term);
    type.Operation("UpdateText", &FTUETextBox::UpdateText);
}

void FTUETextBox::OnWake() {
    if (!term.empty()) {
        text->SetText(LocHelper::TranslateTerm(term));
    }
}

void FTUETextBox::Fade(float value, float duration) {
    // Needed for a duration of 0 too, or an older fade would go on changing the alpha set below.
    tween.Kill();
    if (duration == 0) {
        canvasGroup->SetAlpha(value);
        return;
    }
    tween = Tweens::Fade(canvasGroup, value, duration);
}

void FTUETextBox::UpdateText(const std::string& value) {
    text->SetText(value);
}
