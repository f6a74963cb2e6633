/*
 * Works out how many grid points fit each axis, then walks them and puts a copy of the template at
 * each. IterateSpawnPoint decides which points are filled, and GetObjectCount reaches the same
 * number by arithmetic, so a change to one rule has to be made in both.
 */
#include "presentation/motion/BoxObjectPlacer.h"

#include "core/helpers/TransformExt.h"
#include "engine/base/Numbers.h"
#include "engine/content/Instantiate.h"
#include "engine/content/Type.h"
#include "engine/scene/Transform.h"

using namespace Engine;

namespace VantorGames {
namespace {

bool OnBoundary(int index, int count) {
    return index == 0 || index == count - 1;
}

}  // namespace

void BoxObjectPlacer::Describe(Type<BoxObjectPlacer>& type) {
    type.Base<ObjectPlacer>();
    type.Field("center", &BoxObjectPlacer::center);
    type.Field("size", &BoxObjectPlacer::size);
    type.Field("spacing", &BoxObjectPlacer::spacing);
    type.Field("fillInterior", &BoxObjectPlacer::fillInterior);
}

Vector3Int BoxObjectPlacer::Counts() const {
    // A spacing of nothing would ask for copies without end: such an axis holds none.
    const auto count = [](float length, float step) { return step > 0 ? RoundToInt(length / step) : 0; };
    // A length of 7 with a step of 2 gives 3.5, which rounds to 4 points.
    return {count(size.x, spacing.x), count(size.y, spacing.y), count(size.z, spacing.z)};
}

void BoxObjectPlacer::IterateSpawnPoint(const SpawnPointCallback& callback) const {
    const Vector3Int n = Counts();
    if (n.x <= 0 || n.y <= 0 || n.z <= 0) {
        return;
    }
    // Half the span back from the centre: four points 2 apart start 3 before it and end 3 after
    // it.
    const Vector3 firstPoint = center - spacing * (Vector3(n) - 1.0f) * 0.5f;
    for (int i = 0; i < n.x; ++i) {
        for (int j = 0; j < n.y; ++j) {
            for (int k = 0; k < n.z; ++k) {
                // Being at the end of one axis is enough, which leaves the faces of the grid as a
                // shell.
                if (fillInterior || OnBoundary(i, n.x) || OnBoundary(j, n.y) || OnBoundary(k, n.z)) {
                    callback({i, j, k}, firstPoint + spacing * Vector3(i, j, k));
                }
            }
        }
    }
}

void BoxObjectPlacer::UpdatePlacing() {
    // Clear is given only the placer's transform and no list of copies, so other children are not
    // told apart from them.
    Clear();
    IterateSpawnPoint([this](Vector3Int, Vector3 position) {
        const Ref<SceneObject> copy = Instantiate(objectTemplate, {.parent = GetObject()});
        copy->GetTransform()->SetLocalPosition(position);
    });
}

void BoxObjectPlacer::Clear() {
    Utils::TransformExt::DestroyChildren(GetTransform());
}

int BoxObjectPlacer::GetObjectCount() const {
    const Vector3Int n = Counts();
    if (n.x <= 0 || n.y <= 0 || n.z <= 0) {
        return 0;
    }
    const int all = n.x * n.y * n.z;
    // The inside is the grid less one layer on each side: 4 by 4 by 4 gives 64 - 8 = 56. With
    // fewer than 3 points on an axis there is no inside, and the product would mislead: 1 by 1 by
    // 5 would lose (-1) * (-1) * 3 = 3 of its 5 points.
    const bool hasInside = n.x >= 3 && n.y >= 3 && n.z >= 3;
    return fillInterior || !hasInside ? all : all - (n.x - 2) * (n.y - 2) * (n.z - 2);
}

}  // namespace VantorGames
