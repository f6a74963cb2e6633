/*
 * Lays a copy of a slider's fill image over the fill, draws it with its own material, and masks it
 * by the fill. Setup runs on each enable and can be called again to refresh the width and layout:
 * the copy, the material and the mask are made if missing and reused otherwise. It needs a Slider
 * on the same object whose fill has an Image.
 */
#include "presentation/widgets/ProgressBarVFX.h"

#include "core/helpers/GameObjectExt.h"
#include "engine/content/Instantiate.h"
#include "engine/content/Type.h"
#include "engine/render/Shader.h"
#include "engine/ui/Mask.h"
#include "engine/ui/controls/Slider.h"

using namespace Engine;

void ProgressBarVFX::Describe(Type<ProgressBarVFX>& type) {
    type.Field("progressBarMaterial", &ProgressBarVFX::progressBarMaterial);
    type.Field("imageInstance", &ProgressBarVFX::imageInstance);
    type.Operation("Setup", &ProgressBarVFX::Setup);
}

void ProgressBarVFX::OnEnable() {
    Setup();
}

void ProgressBarVFX::Setup() {
    const Ref<Image> fillImage = GetComponent<Slider>()->FillRect()->GetComponent<Image>();
    const Ref<RectTransform> fillArea = fillImage->GetObject()->Parent()->GetRectTransform();

    if (!imageInstance) {
        imageInstance = Instantiate(fillImage, {.parent = fillImage->GetObject()});
    }
    if (!materialInstance) {
        // The width below is written to this copy, so the source material and other bars that use
        // it keep their values.
        materialInstance = Instantiate(progressBarMaterial);
    }
    // The size delta is the fill area's width only while its anchors meet; stretched, it gives the margins.
    materialInstance->Properties().SetFloat(ShaderProperties::width, fillArea->SizeDelta().x);

    imageInstance->SetMaterial(materialInstance);
    // The copy starts with the fill's sprite, which is taken off so that the material draws over a
    // plain rectangle.
    imageInstance->SetSprite(nullptr);

    const Ref<RectTransform> overlay = imageInstance->GetRectTransform();
    overlay->SetAnchoredPosition(fillImage->GetRectTransform()->AnchoredPosition());
    // Anchors at opposite corners of the fill, its parent, make the overlay stretch as the fill
    // grows.
    overlay->SetAnchorMin({0, 0});
    overlay->SetAnchorMax({1, 1});
    overlay->SetPivot({0.5f, 0.5f});

    // The fill's own shape keeps the shine inside what is filled.
    GameObjectExtensions::GetOrAddComponent<Mask>(fillImage->GetObject());
}
