/*
 * Rewrites a plain map from content as two parallel lists, matched by index: {Red: 3, Blue: 5}
 * becomes keys [Red, Blue] and values [3, 5].
 */
#include "core/data/SerializedDictionary.h"

#include <algorithm>

using namespace Engine;

namespace Quenloft::SerializedDataStructure {
namespace {

bool IsStoredList(const DataNode& entry) {
    return (entry.Key() == "keys" || entry.Key() == "values") && entry.IsList();
}

}  // namespace

DataNode ExpandDictionaryShorthand(const DataNode& node) {
    // Both names must hold lists to count as the stored form. A map with only "keys" is treated as
    // plain, with "keys" as an ordinary key.
    if (std::ranges::count_if(node.Entries(), IsStoredList) == 2) {
        return node;
    }

    DataNode keys = DataNode::List(node.GetPlace());
    DataNode values = DataNode::List(node.GetPlace());
    for (const DataNode& entry : node.Entries()) {
        keys.Append(DataNode::Scalar(entry.Key(), entry.GetPlace()));
        values.Append(entry);
    }

    DataNode fields = DataNode::Map(node.GetPlace());
    fields.Add("keys", std::move(keys));
    fields.Add("values", std::move(values));
    return fields;
}

}  // namespace Quenloft::SerializedDataStructure
