/*
 * Converts animation curves and gradients between their content notation and their values. A
 * scalar is shorthand for a whole curve or a single colour, and a list gives the keys. Spelling
 * writes full key lists, so a curve read from a preset's name is written as keys and not as that
 * name.
 */
#include <fmt/format.h>

#include "engine/base/AnimationCurve.h"
#include "engine/base/Gradient.h"
#include "engine/content/PlainCodecs.h"

namespace Engine::Plain {
namespace {

template <class T>
T Parsed(const DataNode& node) {
    T value{};
    Parse(node, value);
    return value;
}

template <class... Values>
DataNode SpellList(const Values&... values) {
    // The fold over the comma appends from left to right, so the parts keep the order of the
    // arguments.
    DataNode list = DataNode::List({});
    (list.Append(Spell(values)), ...);
    return list;
}

std::vector<AnimationCurve::Key> ParseKeys(const DataNode& node) {
    std::vector<AnimationCurve::Key> keys;
    for (const DataNode& item : node.Items()) {
        if (!item.IsList() || item.Items().size() < 2 || item.Items().size() > 4) {
            throw DataError(item, "expected a key: [time, value], then its tangents if it has any");
        }

        const std::vector<DataNode>& parts = item.Items();
        AnimationCurve::Key& key = keys.emplace_back();
        Parse(parts[0], key.time);
        Parse(parts[1], key.value);
        if (parts.size() > 2) {
            key.inTangent = Parsed<float>(parts[2]);
            // With three parts the last is also the third, so [0, 1, 2] sets both tangents to 2,
            // while [0, 1, 2, 3] gives 2 in and 3 out. With two parts neither is assigned here.
            key.outTangent = Parsed<float>(parts.back());
        }
    }
    return keys;
}

AnimationCurve ParseWord(const DataNode& node) {
    const std::string& word = node.Text();
    // The first character decides: ".5" is read as a constant, and a word starting with a letter
    // is looked up as a preset.
    if (word.find_first_of("-.0123456789") == 0) {
        return AnimationCurve::Constant(Parsed<float>(node));
    }
    if (const auto preset = AnimationCurve::Preset(word)) {
        return *preset;
    }
    throw DataError(node, fmt::format("no curve is called '{}'", word));
}

}  // namespace

void Parse(const DataNode& node, AnimationCurve& value) {
    if (node.IsScalar()) {
        value = ParseWord(node);
    } else if (const DataNode* keys = node.Find("straight"); keys && node.Entries().size() == 1) {
        value = AnimationCurve::Straight(ParseKeys(*keys));
    } else {
        // A map that is not just 'straight' also lands here and is refused for not being a list; a
        // null node passes on no keys.
        value = AnimationCurve(ParseKeys(node));
    }
}

void Parse(const DataNode& node, Gradient& value) {
    if (node.IsScalar()) {
        // A lone colour becomes a gradient with one key at time 0.
        value = Gradient({{0, Parsed<Color>(node)}});
        return;
    }

    const std::vector<DataNode>& items = node.Items();
    std::vector<Gradient::Key> keys;
    for (const DataNode& item : items) {
        if (item.IsList() && item.Items().size() == 2) {
            keys.push_back({Parsed<float>(item.Items()[0]), Parsed<Color>(item.Items()[1])});
        } else {
            // Each item adds one key, so the count so far is this item's index. Three bare colours
            // land at 0, 0.5 and 1; a single one divides by 1 instead of 0 and lands at 0.
            const float evenlySpaced = keys.size() / std::max(items.size() - 1.0f, 1.0f);
            keys.push_back({evenlySpaced, Parsed<Color>(item)});
        }
    }
    value = Gradient(std::move(keys));
}

DataNode Spell(const AnimationCurve& value) {
    DataNode list = DataNode::List({});
    for (const AnimationCurve::Key& key : value.Keys()) {
        // Both tangents must be set in the curve's keys, as they are dereferenced here. The result
        // is the four-part form that ParseKeys reads.
        list.Append(SpellList(key.time, key.value, *key.inTangent, *key.outTangent));
    }
    return list;
}

DataNode Spell(const Gradient& value) {
    DataNode list = DataNode::List({});
    for (const Gradient::Key& key : value.Keys()) {
        list.Append(SpellList(key.time, key.color));
    }
    return list;
}

}  // namespace Engine::Plain
