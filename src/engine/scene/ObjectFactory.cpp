/*
 * Edits the ownership links and switches of scene objects directly, and gives each component the
 * order numbers it carries. Nothing here calls Lifecycle, so callers must do that themselves when
 * components are to be told.
 */
#include "engine/scene/ObjectFactory.h"

#include "engine/base/Static.h"
#include "engine/content/TypeRegistry.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Transform.h"

namespace Engine {
namespace {

Static<uint64_t> componentsCreated;

}  // namespace

SceneObject& ObjectFactory::Create(std::string name, std::unique_ptr<Transform> transform,
                                   SceneObject& parent) {
    parent.Adopt(std::unique_ptr<SceneObject>(new SceneObject(std::move(name), std::move(transform))));
    SceneObject& object = *parent.children.back();
    // Comes after Adopt because a RectTransform derives its place from its parent's rectangle.
    object.OwnTransform().OnAfterDeserialize();
    return object;
}

Component& ObjectFactory::Attach(SceneObject& object, std::unique_ptr<Component> component) {
    Component& attached = *component;
    // The reference makes typeid yield the component's actual class. A class that is not
    // registered gets order 0.
    const TypeInfo* type = Types().Find(typeid(attached));
    attached.object = &object;
    attached.executionOrder = type ? type->executionOrder : 0;
    attached.creationOrder = ++*componentsCreated;
    object.components.push_back(std::move(component));
    return attached;
}

// The object must have a parent already, since LeaveParent reads it.
void ObjectFactory::Move(SceneObject& object, SceneObject& parent) {
    parent.Adopt(object.LeaveParent());
    object.OwnTransform().OnAfterDeserialize();
}

void ObjectFactory::SetActiveSwitch(SceneObject& object, bool isActive) {
    object.isActive = isActive;
}

SceneObject& ObjectFactory::ParentOrScene(Ref<SceneObject> parent) {
    return parent ? *parent : Scenes::Active()->Top();
}

}  // namespace Engine
