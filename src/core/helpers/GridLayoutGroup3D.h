#pragma once

#include <vector>

#include "core/helpers/TransformData.h"

/// The places of a regular grid that stands on its object, centred. A grid's x counts columns along the
/// object's x, its y counts rows from the far side to the near one, and its z counts layers upwards.
class GridLayoutGroup3D : public Engine::Component {
public:
    static void Describe(Engine::Type<GridLayoutGroup3D>& type);

    int LengthX() const { return m_GridSize.x; }
    int LengthY() const { return m_GridSize.y; }
    int LengthZ() const { return m_GridSize.z; }
    int GetCount() const { return LengthX() * LengthY() * LengthZ(); }

    bool IsTheLastIndex(int index) const { return index == GetCount() - 1; }
    /// Beyond the end only: false for a negative index.
    bool IsOutOfRange(int index) const { return index >= GetCount(); }
    Engine::Vector3Int CalculateIndex3D(int index) const;

    /// Fixes the cells' positions where the object is now. Only the first call counts, and waking makes one.
    void Initialize();

    /// The cell's position with the object's present rotation. Throws std::out_of_range for no such cell.
    TransformData GetTransformDataOfIndex(int index) const;
    std::vector<TransformData> GetLayoutDataAsList();

protected:
    void OnWake() override { Initialize(); }

private:
    void CheckSize() const;

    Engine::Vector3 m_CellSize{1};
    Engine::Vector3 m_CellSpacing;
    Engine::Vector3Int m_GridSize{1};

    bool m_IsInitialized = false;
    Engine::Vector3 m_StartCorner;                 ///< The first cell, in the object's space.
    std::vector<Engine::Vector3> m_GridPositions;  ///< In the world, by index.
};
