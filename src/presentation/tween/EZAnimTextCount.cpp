/*
 * Supplies a writer that turns each weight into a count, rounds it to text and puts it into the
 * label's format.
 */
#include "presentation/tween/EZAnimTextCount.h"

#include <algorithm>

#include "core/helpers/extensions/NumberExtensions.h"
#include "engine/base/Strings.h"
#include "engine/content/Type.h"

using namespace Engine;

namespace VantorGames {

void EZAnimTextCount::Describe(Type<EZAnimTextCount>& type) {
    type.Base<EZAnim<float>>();
    type.Field("text", &EZAnimTextCount::text);
    type.Field("format", &EZAnimTextCount::format);
}

void EZAnimTextCount::SetAnimationCallBack() {
    AnimationCallBack = [this](float weight) {
        // The weight is clamped, not the count, so this also holds when counting down: from 100 to
        // 0, a weight of 1.2 gives 0, not -20.
        const float count = From() + std::clamp(weight, 0.0f, 1.0f) * (To() - From());
        text.SetText(ReplaceAll(format, "{value}", ExtensionMethods::ToRoundedText(count)));
    };
}

}  // namespace VantorGames
