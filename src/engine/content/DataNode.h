#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// A tree of plain data, as read from a content file, a save file or a web reply. Every node remembers
/// where it came from, so that a mistake can be reported at its place.
class DataNode {
public:
    enum class Kind { Null, Scalar, List, Map };

    struct Place {
        std::shared_ptr<const std::string> file;
        int line = 0;  ///< From 1; 0 when not known.
    };

    DataNode() = default;

    static DataNode Null(Place place);
    /// A word that may stand for a number or a truth value as well as for text.
    static DataNode Scalar(std::string text, Place place);
    /// A scalar that can only be text.
    static DataNode Quoted(std::string text, Place place);
    static DataNode List(Place place);
    static DataNode Map(Place place);

    bool IsNull() const { return kind == Kind::Null; }
    bool IsScalar() const { return kind == Kind::Scalar; }
    bool IsQuoted() const { return isQuoted; }
    bool IsList() const { return kind == Kind::List; }
    bool IsMap() const { return kind == Kind::Map; }
    const Place& GetPlace() const { return place; }

    /// The name under which this node stands in its map.
    const std::string& Key() const { return key; }

    // Each of these three throws a DataError when the node is of another kind. Null counts as an empty list
    // or map.
    const std::string& Text() const;
    const std::vector<DataNode>& Items() const;
    /// The map's values in the order written; each knows its Key.
    const std::vector<DataNode>& Entries() const;

    /// The value under `name`, or null when there is none or this is no map.
    const DataNode* Find(std::string_view name) const;

    void Append(DataNode item);
    void Add(std::string name, DataNode value);

private:
    DataNode(Kind kind, Place place) : kind(kind), place(std::move(place)) {}

    const std::vector<DataNode>& ChildrenOf(Kind wanted, std::string_view wantedName) const;

    Kind kind = Kind::Null;
    bool isQuoted = false;
    Place place;
    std::string key;
    std::string text;
    std::vector<DataNode> children;
};

/// A mistake in data. Its message reads "file:line: key: what is wrong".
class DataError : public std::runtime_error {
public:
    DataError(const DataNode::Place& place, std::string_view problem);
    DataError(const DataNode& node, std::string_view problem);
};

}  // namespace Engine
