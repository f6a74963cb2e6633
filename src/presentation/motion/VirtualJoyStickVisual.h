#pragma once

#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "presentation/motion/VirtualJoyStickSharedData.h"

/// Draws a joystick while it is dragged: one image where the press began, one where the pointer is, held
/// to the stick's reach.
class VirtualJoyStickVisual : public Engine::Component {
public:
    static void Describe(Engine::Type<VirtualJoyStickVisual>& type);

    /// Screen pixels to units of its canvas.
    Engine::Vector3 ConvertScreenToCanvasSpace(Engine::Vector3 screenPos) const;

protected:
    void OnWake() override;

private:
    void OnFrame() override;
    static void Place(const Engine::Ref<Engine::RectTransform>& image, Engine::Vector3 canvasPosition);

    Engine::Ref<VirtualJoyStickSharedData> data;
    Engine::Ref<Engine::Image> mouseDownImage;
    Engine::Ref<Engine::Image> mouseCurrImage;

    // Found when it wakes.
    Engine::Ref<Engine::Canvas> parentCanvas;
    Engine::Ref<Engine::RectTransform> mouseDownRectTransform;
    Engine::Ref<Engine::RectTransform> mouseCurrRectTransform;
};
