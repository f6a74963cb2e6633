#pragma once

#include <limits>
#include <memory>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Vector.h"
#include "engine/render/DrawQueue.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"

namespace Engine {

class CommandBuffer;

/// Shows the world on the whole screen, looking along its object's z axis. Its object's scale plays no part.
///
/// A screen point is in pixels, and a viewport point from 0 to 1, both from the bottom left; their z is the
/// distance in front of the camera.
class Camera : public Component {
public:
    static void Describe(Type<Camera>& type);

    /// The first enabled camera with `main: true`, or none.
    static Ref<Camera> Main();
    static const std::vector<Ref<Camera>>& Enabled();
    /// The cameras that make the picture: the one that covers the others, then the enabled ones of its stack.
    static std::vector<Ref<Camera>> DrawOrder();

    bool IsOrthographic() const { return isOrthographic; }
    void SetOrthographic(bool value) { isOrthographic = value; }
    /// Half the height shown, with `minimumWidth` taken into account.
    float OrthographicSize() const;
    void SetOrthographicSize(float value) { orthographicSize = value; }
    /// Degrees from bottom to top.
    float FieldOfView() const { return fieldOfView; }
    void SetFieldOfView(float value) { fieldOfView = value; }
    float NearPlane() const { return nearPlane; }
    float FarPlane() const { return farPlane; }

    LayerMask CullingMask() const { return cullingMask; }
    Color ClearColor() const { return clearColor; }
    void SetClearColor(Color value) { clearColor = value; }
    /// Of the cameras that are not overlays, the one with the highest priority covers the others.
    int Priority() const { return priority; }

    /// An overlay draws only as part of another camera's stack, over all that came before it.
    bool IsOverlay() const { return isOverlay; }
    const std::vector<Ref<Camera>>& Stack() const { return stack; }
    /// While it is the camera that covers the others, the overlay canvases of a lower sorting order are
    /// neither drawn nor hit, so that its world shows over them. None by default.
    int CoversOverlaysBelow() const { return coversOverlaysBelow; }
    void AddToStack(Ref<Camera> overlay) { stack.push_back(overlay); }
    /// Its first place only.
    void RemoveFromStack(Ref<Camera> overlay);

    const std::vector<std::shared_ptr<CommandBuffer>>& CommandBuffers() const { return commandBuffers; }
    void AddCommandBuffer(std::shared_ptr<CommandBuffer> buffer);
    void RemoveCommandBuffer(const std::shared_ptr<CommandBuffer>& buffer);

    Vector2Int PixelSize() const;
    /// Width over height.
    float Aspect() const;

    Vector3 WorldToScreenPoint(Vector3 point) const;
    Vector3 WorldToViewportPoint(Vector3 point) const;
    Vector3 ScreenToWorldPoint(Vector3 point) const;
    Vector3 ScreenToViewportPoint(Vector3 point) const;
    Vector3 ViewportToWorldPoint(Vector3 point) const;
    Vector3 ViewportToScreenPoint(Vector3 point) const;
    /// From the near plane.
    Ray ScreenPointToRay(Vector2 point) const;
    /// The width and height of what it shows at that distance, in world units.
    Vector2 ViewSizeAt(float distance) const;

    RenderView View() const;
    Matrix4 WorldToView() const;
    /// From view space, z forward, to a cube from -1 to 1.
    Matrix4 Projection() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void CheckLens() const;

    bool isMain = false;
    bool isOverlay = false;
    int priority = 0;
    bool isOrthographic = false;
    float orthographicSize = 5;
    float minimumWidth = 0;  ///< An orthographic camera zooms out on a screen too narrow to show this much.
    float fieldOfView = 60;
    float nearPlane = 0.3f;
    float farPlane = 200;
    LayerMask cullingMask = LayerMask::Everything();
    Color clearColor = Color::Black();
    std::vector<Ref<Camera>> stack;
    int coversOverlaysBelow = std::numeric_limits<int>::min();

    std::vector<std::shared_ptr<CommandBuffer>> commandBuffers;
};

}  // namespace Engine
