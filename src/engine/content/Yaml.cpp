/*
 * Turns YAML text or a file into one DataNode tree. Parse feeds yaml-cpp's events to a
 * TreeBuilder, which keeps the unclosed lists and maps on a stack; a finished value goes into the
 * container on top, or becomes the root when none is open. Nodes, text and depth are charged
 * against fixed limits along the way, alias copies included, and yaml-cpp's own exceptions leave
 * as DataError.
 */
#include "engine/content/Yaml.h"

#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <sstream>

#include <fmt/format.h>
#include <yaml-cpp/eventhandler.h>
#include <yaml-cpp/yaml.h>

namespace Engine {
namespace {

// Limits far beyond any real file, so that a runaway one is an error instead of a crash or a hang.
constexpr size_t maxDepth = 96;
// Counts charges rather than distinct nodes: a list or map costs one when it opens and one when it
// closes, and copies made for anchors and aliases cost again.
constexpr size_t maxNodes = 500'000;
constexpr size_t maxTextBytes = 32 << 20;

/// Builds a DataNode tree from the parser's events.
class TreeBuilder : public YAML::EventHandler {
public:
    explicit TreeBuilder(const std::string& fileName) : file(std::make_shared<const std::string>(fileName)) {}

    DataNode::Place PlaceOf(const YAML::Mark& mark) const { return {file, mark.line + 1}; }
    DataNode TakeRoot() { return root ? std::move(*root) : DataNode::Null({file, 1}); }

    void OnDocumentStart(const YAML::Mark& mark) override {
        if (root) {
            throw DataError(PlaceOf(mark), "unexpected text after the end of the document");
        }
    }

    void OnDocumentEnd() override {}

    void OnNull(const YAML::Mark& mark, YAML::anchor_t anchor) override {
        Finish(DataNode::Null(PlaceOfValue(mark)), anchor);
    }

    void OnScalar(const YAML::Mark& mark, const std::string& tag, YAML::anchor_t anchor,
                  const std::string& text) override {
        // yaml-cpp gives an untagged scalar the tag "!" when it is quoted or a block and "?" when
        // it is plain, which keeps a quoted "12" apart from a bare 12.
        const auto make = tag == "!" ? DataNode::Quoted : DataNode::Scalar;
        Finish(make(text, PlaceOfValue(mark)), anchor);
    }

    void OnAlias(const YAML::Mark& mark, YAML::anchor_t anchor) override {
        // Finish records an anchor only once its value is complete, so a lookup from inside that
        // value finds nothing.
        const auto found = anchors.find(anchor);
        if (found == anchors.end()) {
            throw DataError(PlaceOf(mark), "an alias stands inside the value that it names");
        }
        Finish(CountedCopy(found->second, open.size()), YAML::NullAnchor);
    }

    void OnSequenceStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                         YAML::EmitterStyle::value) override {
        Open(DataNode::List(PlaceOfValue(mark)), anchor);
    }

    void OnMapStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                    YAML::EmitterStyle::value) override {
        Open(DataNode::Map(PlaceOfValue(mark)), anchor);
    }

    void OnSequenceEnd() override { Close(); }
    void OnMapEnd() override { Close(); }

private:
    struct Container {
        DataNode node;
        YAML::anchor_t anchor;
        std::optional<DataNode> pendingKey;
        std::set<std::string> keys;
    };

    /// A map's value is reported at the line of its key, where the reader will look for it.
    DataNode::Place PlaceOfValue(const YAML::Mark& mark) const {
        return !open.empty() && open.back().pendingKey ? open.back().pendingKey->GetPlace() : PlaceOf(mark);
    }

    void Count(const DataNode& node, size_t depth) {
        textBytes += node.Key().size() + (node.IsScalar() ? node.Text().size() : 0);
        if (++nodeCount > maxNodes || textBytes > maxTextBytes || depth > maxDepth) {
            throw DataError(node.GetPlace(), "the file is too large or too deeply nested");
        }
    }

    void CountTree(const DataNode& node, size_t depth) {
        Count(node, depth);
        if (!node.IsScalar()) {
            for (const DataNode& child : node.IsList() ? node.Items() : node.Entries()) {
                CountTree(child, depth + 1);
            }
        }
    }

    DataNode CountedCopy(const DataNode& node, size_t depth) {
        // Counted before copying, so that aliases that multiply a tree hit the limit before the
        // memory is spent: 500 aliases to a tree of 1,000 nodes already exceed it.
        CountTree(node, depth);
        return node;
    }

    void Open(DataNode node, YAML::anchor_t anchor) {
        // Charged on opening too; otherwise the depth of a long run of opening brackets would go
        // unchecked until they close.
        Count(node, open.size());
        open.push_back({std::move(node), anchor});
    }

    void Close() {
        Container finished = std::move(open.back());
        // Popped before Finish, which takes the top of the stack for the parent.
        open.pop_back();
        Finish(std::move(finished.node), finished.anchor);
    }

    void Finish(DataNode node, YAML::anchor_t anchor) {
        Count(node, open.size());
        if (anchor != YAML::NullAnchor) {
            // Copied before the node is moved away below. Depth starts at 0 because this copy
            // stands in no container; an alias checks it again at its real depth.
            anchors[anchor] = CountedCopy(node, 0);
        }

        if (open.empty()) {
            root = std::move(node);
        } else if (open.back().node.IsList()) {
            open.back().node.Append(std::move(node));
        } else {
            AddToMap(open.back(), std::move(node));
        }
    }

    static void AddToMap(Container& map, DataNode node) {
        if (map.pendingKey) {
            map.node.Add(map.pendingKey->Text(), std::move(node));
            map.pendingKey.reset();
            return;
        }

        if (!node.IsScalar()) {
            throw DataError(node.GetPlace(), "a name must be a single word or text");
        }
        if (!map.keys.insert(node.Text()).second) {
            throw DataError(node.GetPlace(), fmt::format("'{}' is given twice", node.Text()));
        }
        map.pendingKey = std::move(node);
    }

    std::shared_ptr<const std::string> file;
    std::optional<DataNode> root;
    std::vector<Container> open;
    std::map<YAML::anchor_t, DataNode> anchors;
    size_t nodeCount = 0;
    size_t textBytes = 0;
};

DataNode Parse(std::istream& input, const std::string& fileName) {
    TreeBuilder builder(fileName);
    try {
        YAML::Parser parser(input);
        // Goes on past the first document, so that a second one reaches OnDocumentStart and is
        // refused.
        while (parser.HandleNextDocument(builder)) {
        }
    } catch (const YAML::Exception& error) {
        throw DataError(builder.PlaceOf(error.mark), error.msg);
    }
    return builder.TakeRoot();
}

}  // namespace

DataNode ParseYaml(const std::string& text, const std::string& fileName) {
    std::istringstream input(text);
    return Parse(input, fileName);
}

DataNode ReadYamlFile(const std::filesystem::path& file, const std::string& fileName) {
    std::error_code ignored;
    std::ifstream input;
    // With an error code the check yields false instead of throwing. It also turns away a
    // directory, which some platforms let a stream open.
    if (std::filesystem::is_regular_file(file, ignored)) {
        input.open(file, std::ios::binary);
    }
    if (!input.is_open()) {
        throw DataError({std::make_shared<const std::string>(fileName)}, "the file cannot be read");
    }
    return Parse(input, fileName);
}

}  // namespace Engine
