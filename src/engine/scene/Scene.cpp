/*
 * Runs a scene through one hidden top object: switching it on wakes the tree, and destroying it
 * ends everything below.
 */
#include "engine/scene/Scene.h"

#include "engine/scene/Lifecycle.h"
#include "engine/scene/Transform.h"

namespace Engine {

Scene::Scene(std::string name)
    : name(std::move(name)), top(new SceneObject("", std::make_unique<Transform>())) {
    top->scene = this;
    // Starts switched off, so that SetActive in Open sees a change and refreshes the tree.
    top->isActive = false;
}

void Scene::Open() {
    top->SetActive(true);
}

void Scene::Close() {
    Lifecycle::Destroy(*top);
    MarkDestroyed();
}

void Scene::KeepAssets(std::vector<std::shared_ptr<Asset>> assets) {
    ownAssets.insert(ownAssets.end(), std::make_move_iterator(assets.begin()),
                     std::make_move_iterator(assets.end()));
}

void Scene::Take(SceneObject& object) {
    if (!object.isDying) {
        object.MoveUnder(*top, Keep::WorldPlacement);
    }
}

}  // namespace Engine
