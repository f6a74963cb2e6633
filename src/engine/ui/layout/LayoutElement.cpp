/*
 * Passes a layout element's figures between its fields, the type description and the layout. The
 * setters go through Change for each axis, so writing the values it already has asks for no new
 * layout.
 */
#include "engine/ui/layout/LayoutElement.h"

#include "engine/content/Type.h"

namespace Engine {

void LayoutElement::Describe(Type<LayoutElement>& type) {
    type.Base<LayoutPart>();
    type.Field("minWidth", &LayoutElement::minWidth);
    type.Field("minHeight", &LayoutElement::minHeight);
    type.Field("preferredWidth", &LayoutElement::preferredWidth);
    type.Field("preferredHeight", &LayoutElement::preferredHeight);
    type.Field("flexibleWidth", &LayoutElement::flexibleWidth);
    type.Field("flexibleHeight", &LayoutElement::flexibleHeight);
    type.Field("ignoreLayout", &LayoutElement::ignoresLayout);
}

void LayoutElement::SetMinSize(Vector2 value) {
    Change(minWidth, value.x);
    Change(minHeight, value.y);
}

void LayoutElement::SetPreferredSize(Vector2 value) {
    Change(preferredWidth, value.x);
    Change(preferredHeight, value.y);
}

// A figure that was never set goes out as -1, not as 0, so it still reads as no request.
LayoutSize LayoutElement::Measure(Axis axis) const {
    const int i = IndexOf(axis);
    return {MinSize()[i], PreferredSize()[i], FlexibleSize()[i]};
}

}  // namespace Engine
