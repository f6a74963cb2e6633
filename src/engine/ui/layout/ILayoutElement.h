#pragma once

#include "engine/scene/RectTransform.h"

namespace Engine {

/// The room that something asks for along one axis, in canvas units. A negative figure asks for nothing.
struct LayoutSize {
    float min = -1;
    float preferred = -1;
    /// Its share, against its siblings', of the room left once all have their preferred sizes.
    float flexible = -1;
};

/// A component that knows how large its rectangle should be: a text, an image, a group. When its answer
/// changes, and when it is enabled or disabled, it calls Layout::MarkDirty.
class ILayoutElement {
public:
    /// Widths are settled before heights are asked for, so the height may depend on the rectangle's width.
    /// Asked several times in one layout: keep what is costly to work out.
    virtual LayoutSize Measure(Axis axis) const = 0;
    /// Among one object's elements the highest priority decides, and among equals the largest figure.
    virtual int LayoutPriority() const { return 0; }

protected:
    ~ILayoutElement() = default;
};

}  // namespace Engine
