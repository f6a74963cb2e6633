/*
 * Works out where the cells of a grid lie and hands them out as transforms. Initialize fills the
 * list of world positions that GetTransformDataOfIndex reads, so it has to run before any look-up
 * by index.
 */
#include "core/helpers/GridLayoutGroup3D.h"

#include "engine/content/Type.h"

using namespace Engine;

void GridLayoutGroup3D::Describe(Type<GridLayoutGroup3D>& type) {
    type.Field("cellSize", &GridLayoutGroup3D::m_CellSize);
    type.Field("cellSpacing", &GridLayoutGroup3D::m_CellSpacing);
    type.Field("gridSize", &GridLayoutGroup3D::m_GridSize);
    type.Operation("Initialize", &GridLayoutGroup3D::Initialize);
    type.Check(&GridLayoutGroup3D::CheckSize);
}

// x runs fastest, then y, then z. In a grid 3 wide and 2 deep, index 7 gives 7 % 3 = 1, 7 / 3 % 2
// = 0 and 7 / 6 = 1. CheckSize demands lengths of at least 1, which keeps the divisors from being
// zero.
Vector3Int GridLayoutGroup3D::CalculateIndex3D(int index) const {
    return {index % LengthX(), index / LengthX() % LengthY(), index / (LengthX() * LengthY())};
}

void GridLayoutGroup3D::Initialize() {
    if (std::exchange(m_IsInitialized, true)) {
        return;
    }

    const Vector3 pitch = m_CellSize + m_CellSpacing;
    // Centres span one pitch less than the number of cells: 3 columns at pitch 2 lie at -2, 0 and
    // 2.
    const Vector3 halfSpan = pitch * Vector3(m_GridSize - 1) / 2.0f;
    // The grid's y and z change places in the object's space. Half a cell of height puts the
    // underside of the lowest layer at the object's origin.
    m_StartCorner = {-halfSpan.x, m_CellSize.z / 2, halfSpan.y};

    for (int index = 0; index < GetCount(); ++index) {
        const Vector3 offset = pitch * Vector3(CalculateIndex3D(index));
        m_GridPositions.push_back(
            GetTransform()->TransformPoint(m_StartCorner + Vector3(offset.x, offset.z, -offset.y)));
    }
}

TransformData GridLayoutGroup3D::GetTransformDataOfIndex(int index) const {
    return {m_GridPositions.at(index), GetTransform()->Rotation(), Vector3(1)};
}

std::vector<TransformData> GridLayoutGroup3D::GetLayoutDataAsList() {
    // Without this, a call before waking would find no positions and at() would throw.
    Initialize();

    std::vector<TransformData> cells;
    cells.reserve(GetCount());
    for (int index = 0; index < GetCount(); ++index) {
        cells.push_back(GetTransformDataOfIndex(index));
    }
    return cells;
}

void GridLayoutGroup3D::CheckSize() const {
    if (LengthX() < 1 || LengthY() < 1 || LengthZ() < 1) {
        // The field goes by the name given in Describe, not by the member's.
        throw InvalidField("gridSize", "a grid needs at least one cell along each axis");
    }
}
