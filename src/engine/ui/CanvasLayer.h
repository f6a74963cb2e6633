#pragma once

#include <optional>

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasView.h"

namespace Engine {

class Graphic;
struct CanvasParts;

/// What the canvases, groups and masks over an object make of it.
struct Surroundings {
    bool isHidden = false;  ///< By a disabled canvas or a scale of zero.
    float alpha = 1;
    bool groupsBlockRaycasts = true;
    bool hasRaycaster = false;
    int maskDepth = 0;
    std::optional<Rect> clip;  ///< Of the rectangle masks, in screen pixels.
    Rect window;               ///< Nothing shows outside this part of the screen, for whatever reason.
};

/// The graphics that are sorted as one: those under a root canvas or one that overrides sorting, short of the
/// next that does. It reads the hierarchy as it is and keeps nothing, so make one for each use.
class CanvasLayer {
public:
    /// Hears of a layer's enabled graphics from back to front.
    class Visitor {
    public:
        virtual void Visit(Graphic& graphic, const Surroundings& around) = 0;
        /// These two enclose what is under a Mask, and follow the Visit of its shape.
        virtual void BeginMask(Graphic& /*shape*/, const Surroundings& /*around*/) {}
        virtual void EndMask(Graphic& /*shape*/, const Surroundings& /*around*/) {}

    protected:
        ~Visitor() = default;
    };

    /// The canvas that heads the layer which the object is in, if it is on a canvas.
    static Ref<Canvas> HeadOf(Ref<SceneObject> object);

    explicit CanvasLayer(Ref<Canvas> head);

    Ref<Canvas> Head() const { return head; }
    const CanvasView& View() const { return view; }

    void Walk(Visitor& visitor) const;
    Surroundings Around(Ref<SceneObject> object) const;
    /// Whether any of the graphic would reach the screen.
    bool Shows(Graphic& graphic, const Surroundings& around) const;

private:
    void Walk(const SceneObject& object, Surroundings around, Visitor& visitor) const;
    void Enter(const SceneObject& object, const CanvasParts& parts, Surroundings& around) const;
    void ApplyMasks(const CanvasParts& parts, Surroundings& around) const;
    Rect ScreenBoundsOf(Graphic& graphic) const;

    Ref<Canvas> head;
    CanvasView view;
    Rect fullWindow;
};

}  // namespace Engine
