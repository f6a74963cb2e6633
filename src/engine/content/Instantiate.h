#pragma once

#include <memory>
#include <optional>

#include "engine/base/Quaternion.h"
#include "engine/object/Asset.h"
#include "engine/scene/Component.h"

namespace Engine {

/// Where a copy goes. Without a position or rotation it keeps the original's local one.
struct Placement {
    Ref<SceneObject> parent;             ///< None: a root of the active scene.
    std::optional<Vector3> position;     ///< In the world.
    std::optional<Quaternion> rotation;  ///< In the world.
};

namespace Detail {
/// Copies the tree of `root`, and returns the copy of `wanted`, which is in it.
ObjectId InstantiateTree(SceneObject& root, ObjectId wanted, const Placement& placement);
std::shared_ptr<Asset> InstantiateAsset(Asset& original);
}  // namespace Detail

/// Copies a template or a live object with all that is under it; references within it point at the copies.
/// What is active wakes before this returns. Given a component, it copies that component's object and returns
/// the component's copy.
///
///     Instantiate(boxTemplate, {.parent = container})
template <class T>
    requires std::derived_from<T, Component> || std::same_as<T, SceneObject>
Ref<T> Instantiate(Ref<T> original, const Placement& placement = {}) {
    if constexpr (std::same_as<T, SceneObject>) {
        return Ref<T>::FromId(Detail::InstantiateTree(*original, original.Id(), placement));
    } else {
        return Ref<T>::FromId(Detail::InstantiateTree(*original->GetObject(), original.Id(), placement));
    }
}

/// Copies and enables an asset. Its records are copied too; the assets that it refers to are shared.
template <std::derived_from<Asset> T>
std::shared_ptr<T> Instantiate(Ref<T> original) {
    return std::static_pointer_cast<T>(Detail::InstantiateAsset(*original));
}

}  // namespace Engine
