/*
 * Splits a scalar at its last dot into a map of two quoted fields, all keeping the scalar's place.
 */
#include "core/data/EnumShorthand.h"

#include <fmt/format.h>

using namespace Engine;

DataNode ExpandEnumShorthand(const DataNode& node, std::string typeField, std::string memberField) {
    if (!node.IsScalar()) {
        return node;
    }

    const std::string& text = node.Text();
    // The last dot, so a qualified type keeps its own: "A.B.C" gives "A.B" and "C".
    const size_t dot = text.rfind('.');
    if (dot == std::string::npos) {
        throw DataError(node, fmt::format("expected 'Enum.Member', not '{}'", text));
    }

    DataNode fields = DataNode::Map(node.GetPlace());
    fields.Add(std::move(typeField), DataNode::Quoted(text.substr(0, dot), node.GetPlace()));
    fields.Add(std::move(memberField), DataNode::Quoted(text.substr(dot + 1), node.GetPlace()));
    return fields;
}
