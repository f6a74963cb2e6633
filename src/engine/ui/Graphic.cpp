/*
 * Holds what all graphics share: colour, material, pointer settings and a cached mesh. Changes to
 * the rectangle and enabling only mark the mesh dirty; GetMesh calls the subclass's FillMesh when
 * somebody next asks for it. On waking, a graphic enters itself in its object's CanvasParts.
 */
#include "engine/ui/Graphic.h"

#include "engine/base/Log.h"
#include "engine/content/Type.h"
#include "engine/render/Material.h"
#include "engine/ui/CanvasLayer.h"
#include "engine/ui/CanvasParts.h"
#include "engine/ui/Canvases.h"

namespace Engine {

void Graphic::Describe(Type<Graphic>& type) {
    type.ExecutionOrder(engineOrder);
    type.Field("color", &Graphic::color);
    type.Field("material", &Graphic::material);
    type.Field("raycastTarget", &Graphic::isRaycastTarget);
    type.Field("raycastPadding", &Graphic::raycastPadding);
    type.Operation("SetColor", &Graphic::SetColor);
    type.Operation("SetAlpha", &Graphic::SetAlpha);
    type.Operation("SetRaycastTarget", &Graphic::SetRaycastTarget);
}

Ref<Material> Graphic::GetMaterial() const {
    return material ? Ref(material) : Material::DefaultUI();
}

void Graphic::SetMaterial(Ref<Material> value) {
    material = value.Share();
}

Ref<Canvas> Graphic::GetCanvas() const {
    return GetComponentInParent<Canvas>(Search::IncludeInactive);
}

bool Graphic::IsVisible() {
    const Ref<Canvas> head = CanvasLayer::HeadOf(GetObject());
    if (!head || !IsActiveAndEnabled() || Canvases::IsCovered(*head)) {
        return false;
    }

    const CanvasLayer layer(head);
    return layer.Shows(*this, layer.Around(GetObject()));
}

const CanvasMesh& Graphic::GetMesh() {
    // The flag drops before the fill, so a SetMeshDirty made meanwhile counts for the next call,
    // and a fill that throws is not repeated until something dirties the mesh again.
    if (std::exchange(isMeshDirty, false)) {
        cachedMesh.Clear();
        Guarded([this] { FillMesh(cachedMesh); });
    }
    return cachedMesh;
}

void Graphic::OnWake() {
    // Checked before the graphic is entered below, since drawing and hit testing use the rectangle
    // without asking whether there is one.
    if (!GetRectTransform()) {
        throw std::logic_error(fmt::format("The graphic on {} needs a rectangle", GetObject()->Path()));
    }

    auto& graphics = CanvasParts::Edit(GetObject()).graphics;
    std::erase(graphics, nullptr);
    graphics.emplace_back(this);
}

void Graphic::OnEnable() {
    // It was not told of changes to its rectangle meanwhile.
    SetMeshDirty();
}

void Graphic::OnRectChanged() {
    SetMeshDirty();
}

}  // namespace Engine
