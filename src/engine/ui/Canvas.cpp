/*
 * Climbs to the outermost canvas for questions of space, camera and scale, and keeps that root's
 * rectangle over the screen or in front of its camera. Waking, enabling, a new parent and the two
 * camera setters all lead to Fit, which picks a position, rotation and pixel size and hands them
 * to Place. A nested canvas goes through the same calls, but Fit leaves it where it is.
 */
#include "engine/ui/Canvas.h"

#include "engine/base/Log.h"
#include "engine/content/Type.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/CanvasParts.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Canvases.h"

namespace Engine {

void Canvas::Describe(Type<Canvas>& type) {
    type.ExecutionOrder(engineOrder);
    type.Field("space", &Canvas::space);
    type.Field("camera", &Canvas::camera);
    type.Field("planeDistance", &Canvas::planeDistance);
    type.Field("overrideSorting", &Canvas::overridesSorting);
    type.Field("sortingOrder", &Canvas::sortingOrder);
    type.Field("additionalShaderChannels", &Canvas::additionalShaderChannels);
    type.Operation("SetSortingOrder", &Canvas::SetSortingOrder);
}

// Starts at the parent object, so that a canvas is not its own parent, which would keep Root
// recursing without end. Inactive ancestors count too, so the root stays the same while part of
// the hierarchy is switched off.
Ref<Canvas> Canvas::ParentCanvas() const {
    const Ref<SceneObject> parent = GetObject()->Parent();
    return parent ? parent->GetComponentInParent<Canvas>(Search::IncludeInactive) : nullptr;
}

Ref<Canvas> Canvas::Root() const {
    const Ref<Canvas> parent = ParentCanvas();
    return parent ? parent->Root() : Ref(this);
}

Canvas::Space Canvas::GetSpace() const {
    const Canvas& root = *Root();
    return root.space == Space::Camera && !root.camera ? Space::Overlay : root.space;
}

void Canvas::SetCamera(Ref<Camera> value) {
    camera = value;
    Fit();
}

void Canvas::SetPlaneDistance(float value) {
    planeDistance = value;
    Fit();
}

Ref<Camera> Canvas::ViewCamera() const {
    const Canvas& root = *Root();
    // The layer tested is this canvas's own, not the root's. If no camera shows it, the result is
    // the root's camera, which is null here.
    if (root.space == Space::World && !root.camera) {
        for (const Ref<Camera> shown : Camera::DrawOrder()) {
            if (shown->CullingMask().Contains(GetObject()->Layer())) {
                return shown;
            }
        }
    }
    return root.space == Space::Overlay ? nullptr : root.camera;
}

float Canvas::ScaleFactor() const {
    const Ref<Canvas> root = Root();
    const Ref<CanvasScaler> scaler = root->GetComponent<CanvasScaler>();
    const bool isScaled = root->space != Space::World && scaler && scaler->IsEnabled();
    return isScaled ? scaler->ScaleFactorFor(Screen::Size()) : 1;
}

void Canvas::Fit() {
    // IsRoot climbs the hierarchy, so it is asked last. The rectangle is checked because Place
    // dereferences it.
    if (space == Space::World || !GetObject()->IsActiveInHierarchy() || !GetRectTransform() || !IsRoot()) {
        return;
    }

    const Vector2 screenSize = Screen::Size();
    if (space == Space::Camera && camera) {
        // Units per pixel come from the height of the view at the plane: 10 units over 1000 pixels
        // make a pixel 0.01 units.
        Place(camera->ViewportToWorldPoint({0.5f, 0.5f, planeDistance}), camera->GetTransform()->Rotation(),
              camera->ViewSizeAt(planeDistance).y / screenSize.y);
    } else {
        Place({screenSize * 0.5f, 0}, Quaternion(), 1);
    }
}

/// Touches only what is out of place, so that a canvas at rest keeps its children's matrices.
void Canvas::Place(Vector3 position, Quaternion rotation, float unitsPerPixel) {
    RectTransform& rect = *GetRectTransform();
    const Vector2 center(0.5f);
    // With both anchors on one point, the size delta set below is the whole size; the centred
    // pivot makes the position the middle of the screen.
    if (rect.AnchorMin() != center || rect.AnchorMax() != center || rect.Pivot() != center) {
        rect.SetAnchorMin(center);
        rect.SetAnchorMax(center);
        rect.SetPivot(center);
    }

    const float scaleFactor = ScaleFactor();
    const Ref<Transform> parent = rect.Parent();
    const Vector3 parentScale = parent ? parent->WorldScale() : Vector3(1);
    // The local scale cancels the parent's: factor 2 at 0.01 units per pixel under a parent scaled
    // by 4 gives 0.005. A parent flattened on an axis would mean dividing by zero, so the old
    // scale stays.
    if (parentScale.x * parentScale.y * parentScale.z != 0) {
        rect.SetLocalScale(scaleFactor * unitsPerPixel / parentScale);
    }
    if (rect.Rotation() != rotation) {
        rect.SetRotation(rotation);
    }
    rect.SetPosition(position);

    // The size shrinks as the scale grows: 1920 by 1080 at factor 2 becomes 960 by 540 units,
    // which still cover the screen.
    if (const Vector2 size = Vector2(Screen::Size()) / scaleFactor; size != rect.SizeDelta()) {
        rect.SetSizeDelta(size);
    }
}

void Canvas::OnWake() {
    // Thrown before the canvas is registered, so one without a rectangle enters neither
    // CanvasParts nor Canvases.
    if (!GetRectTransform()) {
        throw std::logic_error(fmt::format("The canvas on {} needs a rectangle", GetObject()->Path()));
    }

    CanvasParts::Edit(GetObject()).canvas = this;
    Canvases::Add(this);
    Fit();
}

void Canvas::OnEnable() {
    Fit();
}

void Canvas::OnParentChanged() {
    Fit();
}

}  // namespace Engine
