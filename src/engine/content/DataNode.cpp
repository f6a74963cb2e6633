/*
 * Builds and queries trees of plain data and words the errors about them. Lists and maps keep
 * their children in the same vector; in a map, each child carries its own name as its key. The
 * reading methods check the node's kind first, and a DataError takes the place and key from the
 * node it is given.
 */
#include "engine/content/DataNode.h"

#include <algorithm>

#include <fmt/format.h>

namespace Engine {
namespace {

std::string Locate(const DataNode::Place& place, std::string_view problem) {
    if (!place.file) {
        return std::string(problem);
    }
    if (place.line == 0) {
        return fmt::format("{}: {}", *place.file, problem);
    }
    return fmt::format("{}:{}: {}", *place.file, place.line, problem);
}

}  // namespace

DataNode DataNode::Null(Place place) {
    return {Kind::Null, std::move(place)};
}

DataNode DataNode::Scalar(std::string text, Place place) {
    DataNode node(Kind::Scalar, std::move(place));
    node.text = std::move(text);
    return node;
}

DataNode DataNode::Quoted(std::string text, Place place) {
    // The kind remains Scalar, so Text reads quoted and plain words alike and only the flag tells
    // them apart.
    DataNode node = Scalar(std::move(text), std::move(place));
    node.isQuoted = true;
    return node;
}

DataNode DataNode::List(Place place) {
    return {Kind::List, std::move(place)};
}

DataNode DataNode::Map(Place place) {
    return {Kind::Map, std::move(place)};
}

const std::string& DataNode::Text() const {
    if (!IsScalar()) {
        throw DataError(*this, "expected a single value");
    }
    return text;
}

const std::vector<DataNode>& DataNode::Items() const {
    return ChildrenOf(Kind::List, "a list");
}

const std::vector<DataNode>& DataNode::Entries() const {
    return ChildrenOf(Kind::Map, "names with values");
}

const std::vector<DataNode>& DataNode::ChildrenOf(Kind wanted, std::string_view wantedName) const {
    // The check is needed because the shared vector would otherwise pass a map's values off as
    // list items.
    if (kind != wanted && !IsNull()) {
        throw DataError(*this, fmt::format("expected {}", wantedName));
    }
    return children;
}

const DataNode* DataNode::Find(std::string_view name) const {
    if (!IsMap()) {
        return nullptr;
    }
    // Searches in the order written, so the first of several equal names is found.
    const auto found = std::ranges::find(children, name, &DataNode::key);
    return found == children.end() ? nullptr : &*found;
}

void DataNode::Append(DataNode item) {
    // A node taken from a map still has its name, which would otherwise show up in messages about
    // the list item.
    item.key.clear();
    children.push_back(std::move(item));
}

void DataNode::Add(std::string name, DataNode value) {
    // An existing entry of that name is not replaced; both stay, and Find returns the earlier.
    value.key = std::move(name);
    children.push_back(std::move(value));
}

DataError::DataError(const DataNode::Place& place, std::string_view problem)
    : std::runtime_error(Locate(place, problem)) {}

// The key goes in front of the problem and the place in front of both, as in "a.yaml:3: speed:
// expected a single value". List items have no key and omit that part.
DataError::DataError(const DataNode& node, std::string_view problem)
    : DataError(node.GetPlace(),
                node.Key().empty() ? std::string(problem) : fmt::format("{}: {}", node.Key(), problem)) {}

}  // namespace Engine
