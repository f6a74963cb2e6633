/*
 * Holds a snapshot of a rectangle's layout as plain values, detached from the RectTransform that
 * they came from. It is filled from a live rectangle, by the constructor or RetrieveDataFrom, or
 * value by value through the setters, and ApplyDataTo then writes it to a rectangle. Position and
 * size describe partly the same thing as the offsets, and nothing here keeps the two in step.
 */
#pragma once

#include "engine/scene/RectTransform.h"

/// The layout of a rectangle, to be stored and applied later.
class RectTransformData {
public:
    static void Describe(Engine::Type<RectTransformData>& type);

    RectTransformData() = default;
    explicit RectTransformData(Engine::Ref<Engine::RectTransform> rect) { RetrieveDataFrom(rect); }

    void RetrieveDataFrom(Engine::Ref<Engine::RectTransform> rect);
    /// The offsets are written last, and so win where they disagree with position and size.
    void ApplyDataTo(Engine::Ref<Engine::RectTransform> rect) const;

    Engine::Vector3 AnchoredPosition3D() const { return m_AnchoredPosition3D; }
    // Drops z by converting the three-part position, the one place where the position is stored.
    Engine::Vector2 AnchoredPosition() const { return m_AnchoredPosition3D; }
    Engine::Vector2 AnchorMin() const { return m_AnchorMin; }
    Engine::Vector2 AnchorMax() const { return m_AnchorMax; }
    Engine::Vector2 SizeDelta() const { return m_SizeDelta; }
    Engine::Vector2 Pivot() const { return m_Pivot; }
    Engine::Vector2 OffsetMin() const { return m_OffsetMin; }
    Engine::Vector2 OffsetMax() const { return m_OffsetMax; }

    void SetAnchoredPosition3D(Engine::Vector3 value) { m_AnchoredPosition3D = value; }
    /// Puts z back to zero.
    void SetAnchoredPosition(Engine::Vector2 value) { m_AnchoredPosition3D = {value, 0}; }
    void SetAnchorMin(Engine::Vector2 value) { m_AnchorMin = value; }
    void SetAnchorMax(Engine::Vector2 value) { m_AnchorMax = value; }
    // Changes this field alone. On a snapshot taken from a live rectangle the old offsets stay and
    // win on apply, so a new size needs matching offsets too; the same goes for the position.
    void SetSizeDelta(Engine::Vector2 value) { m_SizeDelta = value; }
    void SetPivot(Engine::Vector2 value) { m_Pivot = value; }
    void SetOffsetMin(Engine::Vector2 value) { m_OffsetMin = value; }
    void SetOffsetMax(Engine::Vector2 value) { m_OffsetMax = value; }

private:
    Engine::Vector3 m_AnchoredPosition3D;
    Engine::Vector2 m_AnchorMin;
    Engine::Vector2 m_AnchorMax;
    Engine::Vector2 m_SizeDelta;
    Engine::Vector2 m_Pivot;
    Engine::Vector2 m_OffsetMin;
    Engine::Vector2 m_OffsetMax;
};

namespace ExtensionMethods {

inline void ApplyRectTransformData(Engine::Ref<Engine::RectTransform> rect, const RectTransformData& data) {
    data.ApplyDataTo(rect);
}

}  // namespace ExtensionMethods
