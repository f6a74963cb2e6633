/*
 * Walks the hierarchy under a head canvas and works out what canvases, groups and masks make of
 * each graphic. Surroundings are passed down by value, so what one branch adds does not leak into
 * its siblings. Enter adds what counts for an object itself, and ApplyMasks then adds what counts
 * only for its children. Around builds the same state for a single object from the top down, so it
 * and Walk must keep those two steps in the same order to agree.
 */
#include "engine/ui/CanvasLayer.h"

#include <algorithm>

#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasParts.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectMask.h"

namespace Engine {
namespace {

/// Anything fainter comes to 0 in a vertex's eight bits.
constexpr float faintestAlpha = 0.5f / 255;

/// The graphic that gives an object's Mask its shape; null when no mask is in force.
Graphic* MaskShape(const CanvasParts& parts) {
    if (IfEnabled(parts.mask)) {
        for (const Ref<Graphic> graphic : parts.graphics) {
            if (Graphic* shape = IfEnabled(graphic)) {
                return shape;
            }
        }
    }
    return nullptr;
}

/// The screen; nothing for a canvas whose camera is not drawing.
Rect FullWindow(const Canvas& canvas) {
    // An empty window makes Shows refuse every graphic and stops the walk below the head.
    const bool isSeen = canvas.GetSpace() == Canvas::Space::Overlay ||
                        std::ranges::count(Camera::DrawOrder(), canvas.ViewCamera());
    return isSeen ? Rect{{}, Screen::Size()} : Rect();
}

}  // namespace

Ref<Canvas> CanvasLayer::HeadOf(Ref<SceneObject> object) {
    Ref<Canvas> outermost;
    // The nearest canvas that overrides sorting wins; failing that, the last one met on the way
    // up. Disabled canvases count as well.
    for (; object; object = object->Parent()) {
        if (const Ref<Canvas> canvas = CanvasParts::Of(object).canvas) {
            if (canvas->OverridesSorting()) {
                return canvas;
            }
            outermost = canvas;
        }
    }
    return outermost;
}

CanvasLayer::CanvasLayer(Ref<Canvas> head)
    : head(head), view(CanvasView::Of(head->GetObject())), fullWindow(FullWindow(*head)) {}

void CanvasLayer::Walk(Visitor& visitor) const {
    // Starting from Around lets groups, disabled canvases and zero scales above the head still
    // have their effect on a nested layer.
    Walk(*head->GetObject(), Around(head->GetObject()), visitor);
}

void CanvasLayer::Walk(const SceneObject& object, Surroundings around, Visitor& visitor) const {
    if (around.isHidden) {
        return;
    }

    const CanvasParts& parts = CanvasParts::Of(&object);
    // The object's own graphics get the surroundings without its own masks, which apply from its
    // children down.
    for (const Ref<Graphic> graphic : parts.graphics) {
        if (IfEnabled(graphic)) {
            visitor.Visit(*graphic, around);
        }
    }

    Graphic* maskShape = MaskShape(parts);
    if (maskShape) {
        visitor.BeginMask(*maskShape, around);
    }

    Surroundings inside = around;
    ApplyMasks(parts, inside);
    // Once the window is empty nothing further down in this layer can show, so the children are
    // skipped. The mask calls around this loop stay paired.
    for (int i = 0; i < object.ChildCount() && !inside.window.IsEmpty(); ++i) {
        const SceneObject& child = *object.Child(i);
        const CanvasParts& childParts = CanvasParts::Of(&child);
        // A child canvas that overrides sorting heads a layer of its own and is left to that
        // layer's walk.
        if (child.IsActiveInHierarchy() && !(childParts.canvas && childParts.canvas->OverridesSorting())) {
            Surroundings aroundChild = inside;
            Enter(child, childParts, aroundChild);
            Walk(child, aroundChild, visitor);
        }
    }

    if (maskShape) {
        visitor.EndMask(*maskShape, around);
    }
}

Surroundings CanvasLayer::Around(Ref<SceneObject> object) const {
    Surroundings around{.window = fullWindow};
    // The recursion reaches the topmost object first, so the effects pile up in the order in which
    // Walk meets them.
    if (const Ref<SceneObject> parent = object->Parent()) {
        around = Around(parent);
        ApplyMasks(CanvasParts::Of(parent), around);
    }
    Enter(*object, CanvasParts::Of(object), around);
    return around;
}

/// Adds what an object does to itself and to all that is under it.
void CanvasLayer::Enter(const SceneObject& object, const CanvasParts& parts, Surroundings& around) const {
    const Vector3 scale = object.GetTransform()->LocalScale();
    around.isHidden |= scale.x == 0 || scale.y == 0;

    if (parts.canvas) {
        around.isHidden |= !parts.canvas->IsActiveAndEnabled();
        // Overwritten rather than combined: the nearest canvas decides, so a nested canvas without
        // a raycaster turns this off for what is under it.
        around.hasRaycaster = IfEnabled(parts.raycaster) != nullptr;
    }
    // Masks above the head are dropped here, which is how a canvas that overrides sorting escapes
    // them. Alpha and hiding carry on.
    if (parts.canvas == head) {
        around.maskDepth = 0;
        around.clip.reset();
        around.window = fullWindow;
    }

    if (const CanvasGroup* group = IfEnabled(parts.group)) {
        const bool startsAfresh = group->IgnoresParentGroups();
        // Groups at 0.5 inside 0.5 give 0.25; if the inner one ignores its parents, it gives 0.5.
        around.alpha = (startsAfresh ? 1 : around.alpha) * group->Alpha();
        around.groupsBlockRaycasts = (startsAfresh || around.groupsBlockRaycasts) && group->BlocksRaycasts();
    }
}

/// Adds what an object does only to what is under it.
void CanvasLayer::ApplyMasks(const CanvasParts& parts, Surroundings& around) const {
    if (const RectMask* mask = IfEnabled(parts.rectMask)) {
        const RectTransform& transform = *mask->GetRectTransform();
        const Rect area = transform.GetRect().Inset(mask->GetPadding());
        const Rect clip = area.IsEmpty() ? Rect() : view.ToScreen(transform.LocalToWorld(), area);
        // The first mask intersects with itself, later ones with what is left: 50 to 200 inside 0
        // to 100 leaves 50 to 100.
        around.clip = clip.Intersection(around.clip.value_or(clip));
        around.window = around.window.Intersection(clip);
    }
    if (Graphic* shape = MaskShape(parts)) {
        ++around.maskDepth;
        // The shape's bounds narrow the window but not the clip, because the shape may not fill
        // them. The mask depth stands for the exact outline.
        around.window = around.window.Intersection(ScreenBoundsOf(*shape));
    }
}

bool CanvasLayer::Shows(Graphic& graphic, const Surroundings& around) const {
    if (around.isHidden || around.alpha * graphic.GetColor().a * graphic.Tint().a < faintestAlpha) {
        return false;
    }

    const CanvasParts& parts = CanvasParts::Of(graphic.GetObject());
    // A shape that is not to be shown is refused here, yet still reaches BeginMask. Reading the
    // mask is sound because a non-null shape means there is one.
    const bool isOnlyAShape = MaskShape(parts) == &graphic && !parts.mask->ShowsGraphic();
    return !isOnlyAShape && !around.window.Intersection(ScreenBoundsOf(graphic)).IsEmpty();
}

Rect CanvasLayer::ScreenBoundsOf(Graphic& graphic) const {
    return view.ToScreen(graphic.GetTransform()->LocalToWorld(), graphic.GetMesh().GetBounds());
}

}  // namespace Engine
