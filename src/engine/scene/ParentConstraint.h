#pragma once

#include <vector>

#include "engine/scene/Transform.h"

namespace Engine {

/// While enabled, moves and turns its object with other objects as if it were their child, late in each
/// frame. Scale plays no part. Several sources are blended by their weights; those that are destroyed drop
/// out.
class ParentConstraint : public Component {
public:
    /// One thing to follow, and where the object sits along that thing's axes.
    struct Source {
        static void Describe(Type<Source>& type);

        Ref<Transform> transform;
        float weight = 1;
        Vector3 positionOffset;
        Quaternion rotationOffset;
    };

    static void Describe(Type<ParentConstraint>& type);

    /// The object takes the source's very placement.
    void AddSource(Ref<Transform> source, float weight = 1);
    /// The object stays as far from the source as it is now.
    void AddSourceKeepingOffset(Ref<Transform> source, float weight = 1);

private:
    void OnLateFrame() override;

    std::vector<Source> sources;
};

}  // namespace Engine
