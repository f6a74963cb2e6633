#pragma once

#include "engine/render/CanvasDrawList.h"
#include "engine/scene/RectTransform.h"

namespace Engine {

/// The surface that the graphics under it are drawn on. The outermost canvas of a hierarchy is its root,
/// and decides space, camera and scale for all inside it. A disabled canvas hides everything under it.
///
/// An overlay or camera root drives its own rectangle to cover the screen. On an overlay canvas, world
/// positions are screen pixels.
class Canvas : public Component {
public:
    using Space = CanvasDrawList::Space;

    static void Describe(Type<Canvas>& type);

    bool IsRoot() const { return !ParentCanvas(); }
    Ref<Canvas> Root() const;

    /// The root's. A camera canvas is an overlay for as long as it has no camera.
    Space GetSpace() const;

    /// The camera that a camera canvas stands in front of, or that a world canvas is pointed at through.
    Ref<Camera> GetCamera() const { return camera; }
    void SetCamera(Ref<Camera> value);
    float PlaneDistance() const { return planeDistance; }
    void SetPlaneDistance(float value);
    /// The root's camera; for a world canvas without one, the first that shows its layer. None for an
    /// overlay.
    Ref<Camera> ViewCamera() const;

    /// Screen pixels to one unit of the root; 1 for a world canvas.
    float ScaleFactor() const;

    /// A nested canvas that overrides sorting is drawn, and takes the pointer, by its own order instead of in
    /// its place in the hierarchy, and escapes the masks above it.
    bool OverridesSorting() const { return overridesSorting; }
    void SetOverrideSorting(bool value) { overridesSorting = value; }
    /// Among the canvases of one space and camera, a higher order is in front; among equals, the newer.
    int SortingOrder() const { return sortingOrder; }
    void SetSortingOrder(int value) { sortingOrder = value; }

    /// Flags for the vertex data that its materials ask for. Stored only: every vertex carries the same.
    int AdditionalShaderChannels() const { return additionalShaderChannels; }
    void SetAdditionalShaderChannels(int value) { additionalShaderChannels = value; }

    /// Brings a root's rectangle in line with the screen and its camera. The engine does this every frame.
    void Fit();

protected:
    void OnWake() override;
    void OnEnable() override;
    void OnParentChanged() override;

private:
    Ref<Canvas> ParentCanvas() const;
    void Place(Vector3 position, Quaternion rotation, float unitsPerPixel);

    Space space = Space::Overlay;
    Ref<Camera> camera;
    float planeDistance = 1;
    bool overridesSorting = false;
    int sortingOrder = 0;
    int additionalShaderChannels = 0;
};

}  // namespace Engine
