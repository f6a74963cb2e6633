#pragma once

#include <functional>

#include "engine/base/Vector.h"
#include "presentation/motion/ObjectPlacer.h"

namespace VantorGames {

/// Places copies on a grid that fills a box, centred on a point of its own space: the whole grid, or only
/// its outer layer.
class BoxObjectPlacer : public ObjectPlacer {
public:
    /// A grid point's indices along x, y and z, and its place in the placer's space.
    using SpawnPointCallback = std::function<void(Engine::Vector3Int index, Engine::Vector3 position)>;

    static void Describe(Engine::Type<BoxObjectPlacer>& type);

    void UpdatePlacing() override;
    void Clear() override;
    int GetObjectCount() const override;

    /// Visits the points that a placing fills, x slowest and z fastest.
    void IterateSpawnPoint(const SpawnPointCallback& callback) const;

private:
    /// The points along each axis: the box's size over the spacing, halves to even.
    Engine::Vector3Int Counts() const;

    Engine::Vector3 center;
    Engine::Vector3 size{1};
    Engine::Vector3 spacing{1};
    bool fillInterior = false;
};

}  // namespace VantorGames
