/*
 * Works out whether an object may be used from the enabled groups at and above it, and tells the
 * listeners under a group when its part in that answer changes.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/base/Log.h"
#include "engine/base/Numbers.h"
#include "engine/content/Type.h"
#include "engine/ui/CanvasParts.h"

namespace Engine {

void CanvasGroup::Describe(Type<CanvasGroup>& type) {
    type.ExecutionOrder(engineOrder);
    type.Field("alpha", &CanvasGroup::alpha);
    type.Field("interactable", &CanvasGroup::isInteractable);
    type.Field("blocksRaycasts", &CanvasGroup::blocksRaycasts);
    type.Field("ignoreParentGroups", &CanvasGroup::ignoresParentGroups);
    type.Operation("SetAlpha", &CanvasGroup::SetAlpha);
    type.Operation("SetInteractable", &CanvasGroup::SetInteractable);
    type.Operation("SetBlocksRaycasts", &CanvasGroup::SetBlocksRaycasts);
}

// Climbs until a group settles the answer: one that refuses, or one that ignores its parents. An
// interactable group that ignores its parents thus gives true even under a refusing one. Without
// such a group the answer is true.
bool CanvasGroup::AllowsInteraction(Ref<SceneObject> object) {
    for (; object; object = object->Parent()) {
        const CanvasGroup* group = IfEnabled(CanvasParts::Of(object).group);
        if (group && (!group->isInteractable || group->ignoresParentGroups)) {
            return group->isInteractable;
        }
    }
    return true;
}

// No listener is told, since AllowsInteraction does not depend on alpha.
void CanvasGroup::SetAlpha(float value) {
    alpha = Clamp01(value);
}

void CanvasGroup::SetInteractable(bool value) {
    // The exchange stores the new value before the listeners run, so they already see it when they
    // ask again, and setting the same value tells nobody.
    if (value != std::exchange(isInteractable, value)) {
        TellListeners();
    }
}

void CanvasGroup::SetIgnoresParentGroups(bool value) {
    if (value != std::exchange(ignoresParentGroups, value)) {
        TellListeners();
    }
}

void CanvasGroup::OnWake() {
    CanvasParts::Edit(GetObject()).group = this;
}

void CanvasGroup::TellListeners() const {
    for (const Ref<ICanvasGroupListener> listener : GetComponentsInChildren<ICanvasGroupListener>()) {
        Guarded([listener] { listener->OnGroupInteractionChanged(); });
    }
}

}  // namespace Engine
