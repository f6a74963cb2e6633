#pragma once

#include "engine/ui/layout/ILayoutElement.h"
#include "engine/ui/layout/LayoutPart.h"

namespace Engine {

/// States the room that its object asks for, over whatever a text, image or group on it would ask. A negative
/// figure, which is the default, leaves that figure to them.
class LayoutElement : public LayoutPart, public ILayoutElement {
public:
    static void Describe(Type<LayoutElement>& type);

    Vector2 MinSize() const { return {minWidth, minHeight}; }
    Vector2 PreferredSize() const { return {preferredWidth, preferredHeight}; }
    Vector2 FlexibleSize() const { return {flexibleWidth, flexibleHeight}; }
    void SetMinSize(Vector2 value);
    void SetPreferredSize(Vector2 value);

    /// The parent's group neither places the object nor leaves room for it.
    bool IgnoresLayout() const { return ignoresLayout; }

    LayoutSize Measure(Axis axis) const override;
    int LayoutPriority() const override { return 1; }

private:
    float minWidth = -1;
    float minHeight = -1;
    float preferredWidth = -1;
    float preferredHeight = -1;
    float flexibleWidth = -1;
    float flexibleHeight = -1;
    bool ignoresLayout = false;
};

}  // namespace Engine
