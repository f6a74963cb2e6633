/*
 * Lists the fields that content may set on an outline and a shadow, and lets a bare colour stand
 * for either.
 */
#include "engine/text/TextEffects.h"

#include "engine/content/Type.h"

namespace Engine {
namespace {

DataNode ExpandBareColor(const DataNode& node) {
    // A colour may be a scalar or a list. Once wrapped, it leaves the width or offset at its
    // default.
    if (!node.IsScalar() && !node.IsList()) {
        return node;
    }
    DataNode fields = DataNode::Map(node.GetPlace());
    fields.Add("color", node);
    return fields;
}

}  // namespace

void TextOutline::Describe(Type<TextOutline>& type) {
    type.Shorthand(&ExpandBareColor);
    type.Field("color", &TextOutline::color);
    type.Field("width", &TextOutline::width);
}

void TextShadow::Describe(Type<TextShadow>& type) {
    type.Shorthand(&ExpandBareColor);
    type.Field("color", &TextShadow::color);
    type.Field("offset", &TextShadow::offset);
}

}  // namespace Engine
