/*
 * Blends the placements of several sources into one and gives it to the object in each late frame.
 * The sources come from the described fields or from the two Add methods, and nothing moves until
 * OnLateFrame reads them.
 */
#include "engine/scene/ParentConstraint.h"

#include "engine/base/Numbers.h"
#include "engine/content/Type.h"

namespace Engine {

void ParentConstraint::Source::Describe(Type<Source>& type) {
    type.Field("transform", &Source::transform);
    type.Field("weight", &Source::weight);
    type.Field("positionOffset", &Source::positionOffset);
    type.Field("rotationOffset", &Source::rotationOffset);
}

void ParentConstraint::Describe(Type<ParentConstraint>& type) {
    type.ExecutionOrder(engineOrder);
    type.Field("sources", &ParentConstraint::sources);
}

void ParentConstraint::AddSource(Ref<Transform> source, float weight) {
    sources.push_back({.transform = source, .weight = weight});
}

void ParentConstraint::AddSourceKeepingOffset(Ref<Transform> source, float weight) {
    const Ref<Transform> own = GetTransform();
    // Both offsets are stored relative to the source's rotation, so they turn with it later. With
    // an unturned source at x = 2 and the object at x = 5 the offset is 3; when the source moves
    // to 4, the object goes to 7.
    sources.push_back({source, weight,
                       source->InverseTransformDirection(own->Position() - source->Position()),
                       glm::inverse(source->Rotation()) * own->Rotation()});
}

void ParentConstraint::OnLateFrame() {
    Vector3 position;
    Quaternion rotation;
    float totalWeight = 0;

    // Keeps a running weighted mean. Weights 1, 1 and 2 get shares of 1, 1/2 and 1/2, which leaves
    // them 1/4, 1/4 and 1/2 of the result. The first share of 1 replaces the starting values.
    for (const auto& [transform, weight, positionOffset, rotationOffset] : sources) {
        if (transform && weight > 0) {
            totalWeight += weight;
            const float share = weight / totalWeight;
            position =
                Lerp(position, transform->Position() + transform->TransformDirection(positionOffset), share);
            rotation = glm::normalize(glm::slerp(rotation, transform->Rotation() * rotationOffset, share));
        }
    }

    // Without a usable source the object stays where it is.
    if (totalWeight > 0) {
        GetTransform()->SetPosition(position);
        GetTransform()->SetRotation(rotation);
    }
}

}  // namespace Engine
