/*
 * Copies object trees and assets through their type information: blank instances are created
 * first, then fields are copied with references redirected to the copies. For a tree, TreeCopier
 * builds the whole shape under a temporary scene, and InstantiateTree then moves the result under
 * its parent, places it and introduces it, in that order. An asset needs one blank, one field copy
 * and an enable at the end.
 */
#include "engine/content/Instantiate.h"

#include <vector>

#include <fmt/format.h>

#include "engine/content/Copier.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/ObjectFactory.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"

namespace Engine {
namespace {

template <class T>
std::unique_ptr<T> CreateBlank(const TypeInfo& type) {
    if (!type.create) {
        throw std::logic_error(fmt::format("{} cannot be copied without a default constructor", type.name));
    }
    // The cast is unchecked, so the caller must pass a type that derives from T.
    return std::unique_ptr<T>(static_cast<T*>(type.create().release()));
}

/// Copies in two passes, so that every copy exists before any reference is redirected to it.
class TreeCopier {
public:
    SceneObject& Copy(SceneObject& original, SceneObject& parent) {
        SceneObject& copy = CopyShape(original, parent);
        for (const auto& [from, to] : components) {
            copier.CopyFields(from, to);
        }
        return copy;
    }

    ObjectId CopyOf(ObjectId original) const { return copier.Redirect(original); }

private:
    SceneObject& CopyShape(SceneObject& original, SceneObject& parent) {
        SceneObject* copy = nullptr;
        for (const Ref<Component> component : original.GetComponents<Component>()) {
            const Instance from = Instance::Of(*component);
            Component* blank = nullptr;
            if (copy) {
                blank = &ObjectFactory::Attach(*copy, CreateBlank<Component>(*from.type));
            } else {
                // The first component listed has to be the transform, because the object is
                // created around it; later ones are attached.
                copy = &ObjectFactory::Create(original.Name(), CreateBlank<Transform>(*from.type), parent);
                blank = copy->GetTransform().Get();
            }
            copier.NoteCopy(*component, *blank);
            // A dynamic_cast to a void pointer gives the address of the complete object, which is
            // what the type describes.
            components.emplace_back(from, Instance{from.type, dynamic_cast<void*>(blank)});
        }

        copy->SetTag(original.Tag());
        copy->SetLayer(original.Layer());
        ObjectFactory::SetActiveSwitch(*copy, original.IsActive());
        copier.NoteCopy(original, *copy);

        for (int i = 0; i < original.ChildCount(); ++i) {
            CopyShape(*original.Child(i), *copy);
        }
        return *copy;
    }

    Copier copier;
    std::vector<std::pair<Instance, Instance>> components;
};

}  // namespace

ObjectId Detail::InstantiateTree(SceneObject& root, ObjectId wanted, const Placement& placement) {
    SceneObject& parent = ObjectFactory::ParentOrScene(placement.parent);

    // Built aside: a failure then leaves nothing behind, and an object can be copied into its own tree.
    const Scene workbench("");
    TreeCopier copier;
    SceneObject& copy = copier.Copy(root, workbench.Top());
    ObjectFactory::Move(copy, parent);

    // Set after the move, so that the world position is worked out against the final parent.
    if (placement.position) {
        copy.GetTransform()->SetPosition(*placement.position);
    }
    if (placement.rotation) {
        copy.GetTransform()->SetRotation(*placement.rotation);
    }

    // Comes last, so that what wakes here finds its fields copied and its placement final.
    Lifecycle::Introduce(copy);
    return copier.CopyOf(wanted);
}

std::shared_ptr<Asset> Detail::InstantiateAsset(Asset& original) {
    const Instance from = Instance::Of(original);
    std::shared_ptr<Asset> copy = AssetLifecycle::Adopt(CreateBlank<Asset>(*from.type));
    copy->SetName(original.Name());

    Copier copier;
    // Noted before the fields are copied, so that a reference of the asset to itself leads to the
    // copy.
    copier.NoteCopy(original, *copy);
    copier.CopyFields(from, Instance::Of(*copy));
    AssetLifecycle::Enable(*copy);
    return copy;
}

}  // namespace Engine
