#include "engine/scene/Scene.h"

#include "engine/scene/Lifecycle.h"
#include "engine/scene/Transform.h"

namespace Engine {

Scene::Scene(std::string name)
    : name(std::move(name)), top(new SceneObject("", std::make_unique<Transform>())) {
    top->scene = this;
    top->isActive = false;
}

void Scene::Open() {
    top->SetActive(true);
}

void Scene::Close() {
    Lifecycle::Destroy(*top);
    MarkDestroyed();
}

void Scene::Take(SceneObject& object) {
    if (!object.isDying) {
        object.MoveUnder(*top, Keep::WorldPlacement);
    }
}

}  // namespace Engine
