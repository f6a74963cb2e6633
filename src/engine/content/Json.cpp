/*
 * Converts between JSON text and DataNode trees. Reading goes through nlohmann's event interface:
 * TreeBuilder keeps the open containers on a stack, and a finished value goes into the innermost
 * one, or becomes the root when none is open. Writing walks the tree by recursion. Both directions
 * share one depth limit, so that nesting which can be written can also be read back.
 */
#include "engine/content/Json.h"

#include <algorithm>

#include <nlohmann/json.hpp>

namespace Engine {
namespace {

using Json = nlohmann::json;

// Far beyond any real record, and shallow enough for everything that walks a tree by recursion.
constexpr size_t maxDepth = 96;
constexpr std::string_view tooDeep = "the data is too deeply nested";

bool IsDigitSignOrExponent(char character) {
    return std::string_view("0123456789+-eE").find(character) != std::string_view::npos;
}

/// Builds a DataNode tree from the parser's events.
class TreeBuilder : public Json::json_sax_t {
public:
    TreeBuilder(std::string_view text, const std::string& name)
        : text(text), place{std::make_shared<const std::string>(name)} {}

    DataNode TakeRoot() { return std::move(root); }

    DataError SyntaxErrorAt(size_t position) const {
        const int line = 1 + static_cast<int>(std::ranges::count(text.substr(0, position), '\n'));
        return {DataNode::Place{place.file, line}, "this is not valid JSON"};
    }

    bool null() override { return Finish(DataNode::Null(place)); }
    bool boolean(bool value) override { return FinishWord(value ? "true" : "false"); }
    bool number_unsigned(Json::number_unsigned_t value) override { return FinishWord(std::to_string(value)); }

    bool number_integer(Json::number_integer_t value) override {
        // Only numbers with a minus sign come here, and a float's negative zero must keep it.
        return FinishWord(value == 0 ? "-0" : std::to_string(value));
    }

    // Integers too large for 64 bits arrive here as well; using the written text instead of the
    // double keeps all their digits.
    bool number_float(Json::number_float_t, const std::string& written) override {
        // The parser has put the C locale's separator in place of the point.
        std::string word = written;
        // Where the locale uses a comma, '3,14' turns back into '3.14'.
        std::ranges::replace_if(word, std::not_fn(IsDigitSignOrExponent), '.');
        return FinishWord(std::move(word));
    }

    bool string(std::string& value) override { return Finish(DataNode::Quoted(std::move(value), place)); }
    bool binary(Json::binary_t&) override { throw SyntaxErrorAt(0); }

    bool start_object(size_t) override { return Open(DataNode::Map(place)); }
    bool start_array(size_t) override { return Open(DataNode::List(place)); }
    bool end_object() override { return Close(); }
    bool end_array() override { return Close(); }

    // The key waits in its own container until its value is finished: in {"a":{"b":1}}, 'a' stays
    // in the outer one while 'b' is used in the inner.
    bool key(std::string& name) override {
        open.back().pendingKey = std::move(name);
        return true;
    }

    // Throwing leaves sax_parse at once, which is why ParseJson can ignore its result.
    bool parse_error(size_t position, const std::string&, const Json::exception&) override {
        throw SyntaxErrorAt(position);
    }

private:
    struct Container {
        DataNode node;
        std::string pendingKey;
    };

    bool Open(DataNode node) {
        // With 96 containers open the next one is refused; scalars at that depth still pass.
        if (open.size() == maxDepth) {
            throw DataError(place, tooDeep);
        }
        open.push_back({std::move(node)});
        return true;
    }

    bool Close() {
        DataNode finished = std::move(open.back().node);
        // Popped before Finish, which has to see the enclosing container on top.
        open.pop_back();
        return Finish(std::move(finished));
    }

    bool FinishWord(std::string word) { return Finish(DataNode::Scalar(std::move(word), place)); }

    bool Finish(DataNode node) {
        if (open.empty()) {
            root = std::move(node);
        } else if (open.back().node.IsList()) {
            open.back().node.Append(std::move(node));
        } else {
            open.back().node.Add(std::move(open.back().pendingKey), std::move(node));
        }
        return true;
    }

    std::string_view text;
    DataNode::Place place;
    DataNode root;
    std::vector<Container> open;
};

// The character test is needed because accept alone would also take 'null', quoted strings and
// spaces around a number. accept then rejects '.5', '+1', '007' and the empty word, so those are
// written as strings.
bool IsNumberOrTruth(const std::string& word) {
    const auto isPartOfNumber = [](char character) {
        return character == '.' || IsDigitSignOrExponent(character);
    };
    return word == "true" || word == "false" ||
           (std::ranges::all_of(word, isPartOfNumber) && Json::accept(word));
}

std::string Quote(const std::string& text) {
    // The replace handler is needed because dump throws on invalid UTF-8 by default.
    return Json(text).dump(-1, ' ', false, Json::error_handler_t::replace);
}

void Write(const DataNode& node, size_t depth, std::string& json) {
    if (node.IsNull()) {
        json += "null";
        return;
    }
    if (node.IsScalar()) {
        // A quoted '5' stays a string, while an unquoted 5 becomes a number.
        json += !node.IsQuoted() && IsNumberOrTruth(node.Text()) ? node.Text() : Quote(node.Text());
        return;
    }
    if (depth == maxDepth) {
        throw DataError(node, tooDeep);
    }

    json += node.IsMap() ? '{' : '[';
    std::string_view separator;
    for (const DataNode& child : node.IsMap() ? node.Entries() : node.Items()) {
        // The exchange yields nothing before the first child and a comma before each later one.
        json += std::exchange(separator, ",");
        if (node.IsMap()) {
            json += Quote(child.Key()) + ':';
        }
        Write(child, depth + 1, json);
    }
    json += node.IsMap() ? '}' : ']';
}

}  // namespace

DataNode ParseJson(std::string_view text, const std::string& name) {
    TreeBuilder builder(text, name);
    // The parser would take a zero byte for the end of the text, and ignore what follows.
    if (const size_t zero = text.find('\0'); zero != std::string_view::npos) {
        throw builder.SyntaxErrorAt(zero);
    }
    Json::sax_parse(text, &builder);
    return builder.TakeRoot();
}

std::string ToJson(const DataNode& node) {
    std::string json;
    Write(node, 0, json);
    return json;
}

}  // namespace Engine
