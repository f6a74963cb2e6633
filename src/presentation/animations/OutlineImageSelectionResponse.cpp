/*
 * Sends both selecting and deselecting through Mark, which applies the authored behaviour to the
 * outline image. The force flag is ignored, as the mark must look the same whoever chose.
 */
#include "presentation/animations/OutlineImageSelectionResponse.h"

#include "engine/content/Type.h"

using namespace Engine;

void OutlineImageSelectionResponse::Describe(Type<OutlineImageSelectionResponse>& type) {
    type.Field("behaviour", &OutlineImageSelectionResponse::m_Behaviour);
    type.Field("selectColor", &OutlineImageSelectionResponse::m_SelectColor);
    type.Field("deselectColor", &OutlineImageSelectionResponse::m_DeselectColor);
    type.Field("outlineImage", &OutlineImageSelectionResponse::m_OutlineImage);
    type.Operation("Select", &OutlineImageSelectionResponse::Select);
    type.Operation("Deselect", &OutlineImageSelectionResponse::Deselect);
}

void OutlineImageSelectionResponse::Select(bool /*isForceSelect*/) {
    Mark(true);
}

void OutlineImageSelectionResponse::Deselect() {
    Mark(false);
}

// Each behaviour touches one property only: ChangeColor leaves the active state alone, and
// SetActive never uses the two colours.
void OutlineImageSelectionResponse::Mark(bool isSelected) {
    switch (m_Behaviour) {
        case OutlineSelectionBehaviour::ChangeColor:
            m_OutlineImage->SetColor(isSelected ? m_SelectColor : m_DeselectColor);
            break;
        case OutlineSelectionBehaviour::SetActive:
            // This switches the image's whole object, including its children.
            m_OutlineImage->GetObject()->SetActive(isSelected);
            break;
    }
}
