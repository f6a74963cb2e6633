#pragma once

#include <memory>

#include "engine/scene/RectTransform.h"
#include "engine/ui/CanvasMesh.h"

namespace Engine {

class Canvas;

/// The base of whatever a canvas draws and the pointer can hit. Graphics are drawn in hierarchy order.
/// A subclass that overrides one of the protected callbacks here calls this class's too.
class Graphic : public Component {
public:
    static void Describe(Type<Graphic>& type);

    Color GetColor() const { return color; }
    void SetColor(Color value) { color = value; }
    float Alpha() const { return color.a; }
    void SetAlpha(float value) { color.a = value; }

    /// Multiplies the colour. It is a control's to set, and leaves the authored colour alone.
    Color Tint() const { return tint; }
    void SetTint(Color value) { tint = value; }

    /// Its own, or else Material::DefaultUI. Any but a plain or a grey UI material costs a draw call.
    Ref<Material> GetMaterial() const;
    /// It shares in owning a material that was copied at run time. None restores the default.
    void SetMaterial(Ref<Material> value);

    bool IsRaycastTarget() const { return isRaycastTarget; }
    void SetRaycastTarget(bool value) { isRaycastTarget = value; }
    /// Left, bottom, right, top. It narrows the area that takes the pointer; negative values widen it.
    Vector4 RaycastPadding() const { return raycastPadding; }

    /// The nearest one on or above its object.
    Ref<Canvas> GetCanvas() const;

    /// Whether any of it reaches the screen: not if it is switched off, faded out, at scale zero, empty,
    /// masked away, beyond the edge or on an overlay that the drawing camera covers. What is drawn over it
    /// does not count.
    bool IsVisible();

    /// Refilled first if it is dirty.
    const CanvasMesh& GetMesh();
    /// What FillMesh would add has changed. A change of the rectangle does this by itself.
    void SetMeshDirty() { isMeshDirty = true; }

protected:
    /// Adds its shapes, in the space of its RectTransform, to an empty mesh. It is called only when the mesh
    /// is dirty and wanted, which may be never, and must not change the scene.
    virtual void FillMesh(CanvasMesh& mesh) = 0;

    void OnWake() override;
    void OnEnable() override;
    void OnRectChanged() override;

private:
    Color color = Color::White();
    Color tint = Color::White();
    std::shared_ptr<Material> material;
    bool isRaycastTarget = true;
    Vector4 raycastPadding;

    CanvasMesh cachedMesh;
    bool isMeshDirty = true;
};

}  // namespace Engine
