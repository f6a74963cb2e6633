/*
 * Sets a layer or a tag on an object first and then, if asked, on its children by recursion. The
 * recursive calls pass true, so the change reaches every level below and not just the direct
 * children.
 */
#include "core/helpers/GameObjectExt.h"

using namespace Engine;

void GameObjectExt::SetLayer(Ref<SceneObject> object, int layer, bool setChildren) {
    object->SetLayer(layer);
    if (setChildren) {
        for (const Ref<SceneObject> child : object->Children()) {
            SetLayer(child, layer, true);
        }
    }
}

void GameObjectExt::SetTag(Ref<SceneObject> object, const std::string& tag, bool setChildren) {
    object->SetTag(tag);
    if (setChildren) {
        for (const Ref<SceneObject> child : object->Children()) {
            SetTag(child, tag, true);
        }
    }
}
