/*
 * Stores the layout of a RectTransform as plain values that can be kept in content and put on the
 * same or another one. RetrieveDataFrom overwrites all seven fields and ApplyDataTo writes them
 * all back; rotation and scale are not among them. A new field has to be added to Describe and to
 * both of these methods, or it gets lost on the way.
 */
#include "core/helpers/RectTransformData.h"

#include "engine/content/Type.h"

using namespace Engine;

void RectTransformData::Describe(Type<RectTransformData>& type) {
    type.Field("anchoredPosition3D", &RectTransformData::m_AnchoredPosition3D);
    type.Field("anchorMin", &RectTransformData::m_AnchorMin);
    type.Field("anchorMax", &RectTransformData::m_AnchorMax);
    type.Field("sizeDelta", &RectTransformData::m_SizeDelta);
    type.Field("pivot", &RectTransformData::m_Pivot);
    type.Field("offsetMin", &RectTransformData::m_OffsetMin);
    type.Field("offsetMax", &RectTransformData::m_OffsetMax);
}

void RectTransformData::RetrieveDataFrom(Ref<RectTransform> rect) {
    m_AnchoredPosition3D = rect->AnchoredPosition3D();
    m_AnchorMin = rect->AnchorMin();
    m_AnchorMax = rect->AnchorMax();
    m_SizeDelta = rect->SizeDelta();
    m_Pivot = rect->Pivot();
    m_OffsetMin = rect->OffsetMin();
    m_OffsetMax = rect->OffsetMax();
}

void RectTransformData::ApplyDataTo(Ref<RectTransform> rect) const {
    rect->SetAnchoredPosition3D(m_AnchoredPosition3D);
    rect->SetAnchorMin(m_AnchorMin);
    rect->SetAnchorMax(m_AnchorMax);
    rect->SetSizeDelta(m_SizeDelta);
    rect->SetPivot(m_Pivot);
    // The offsets go last and together, so nothing set above can overwrite them.
    rect->SetOffsets(m_OffsetMin, m_OffsetMax);
}
