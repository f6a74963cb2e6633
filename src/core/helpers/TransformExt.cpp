/*
 * Copies, flattens and empties transform hierarchies. The recursive functions walk the vector that
 * GetChildren builds, a separate list that stays intact while the hierarchy changes.
 */
#include "core/helpers/TransformExt.h"

#include "engine/scene/ParentConstraint.h"

using namespace Engine;

namespace VantorGames::Utils::TransformExt {

void CopyTransfrom(Ref<Transform> transform, Ref<Transform> other) {
    transform->SetPosition(other->Position());
    transform->SetRotation(other->Rotation());

    // Scale is written as a local value, so the world scale is first brought into the parent's
    // space. Under an unrotated parent scaled by 2, a world scale of 6 becomes a local 3.
    const Ref<Transform> parent = transform->Parent();
    transform->SetLocalScale(parent ? parent->InverseTransformVector(other->WorldScale())
                                    : other->WorldScale());
}

void CopyTransfromRecursive(Ref<Transform> transform, Ref<Transform> other) {
    const auto children = GetChildren(transform);
    const auto otherChildren = GetChildren(other);
    // Children without a counterpart are left alone: with three on one side and five on the other,
    // the first three are paired.
    for (size_t i = 0; i < std::min(children.size(), otherChildren.size()); ++i) {
        CopyTransfromRecursive(children[i], otherChildren[i]);
    }
    CopyTransfrom(transform, other);
}

void LiftHierarchy(Ref<Transform> transform, bool addParentConstraint, Ref<Transform> container) {
    // Read before SetParent replaces it. A child reached by the recursion still has its original
    // parent at this point, because only its ancestors have been moved so far.
    const Ref<Transform> formerParent = transform->Parent();
    transform->SetParent(container);
    if (addParentConstraint && formerParent) {
        transform->GetObject()->AddComponent<ParentConstraint>()->AddSourceKeepingOffset(formerParent);
    }

    for (const Ref<Transform> child : GetChildren(transform)) {
        LiftHierarchy(child, addParentConstraint, container);
    }
}

void DestroyChildren(Ref<Transform> transform) {
    const Ref<SceneObject> object = transform->GetObject();
    // Counting down keeps the remaining indexes valid, whether or not a destroyed child leaves the
    // list at once.
    for (int i = object->ChildCount() - 1; i >= 0; --i) {
        Destroy(object->Child(i));
    }
}

std::vector<Ref<Transform>> GetChildren(Ref<Transform> transform) {
    std::vector<Ref<Transform>> children;
    for (const Ref<SceneObject> child : transform->GetObject()->Children()) {
        children.push_back(child->GetTransform());
    }
    return children;
}

}  // namespace VantorGames::Utils::TransformExt
