/*
 * Converts plain values from data nodes and back. Numbers and vectors pass through ParseNumber and
 * ParseVector, and a node of the wrong shape ends in Refuse, which throws a DataError that carries
 * the node. The Spell functions build the scalar and list forms that Parse accepts, except for a
 * layer mask, which can be read but not written. Enum members go by name through an EnumInfo.
 */
#include "engine/content/PlainCodecs.h"

#include <charconv>

#include <fmt/format.h>

namespace Engine::Plain {
namespace {

[[noreturn]] void Refuse(const DataNode& node, std::string_view expected) {
    if (node.IsScalar()) {
        throw DataError(node, fmt::format("expected {}, not '{}'", expected, node.Text()));
    }
    throw DataError(node, fmt::format("expected {}", expected));
}

template <class Number>
void ParseNumber(const DataNode& node, Number& value) {
    if (node.IsScalar()) {
        const std::string& text = node.Text();
        // Parsing stops at the first character that does not fit, so the end check is what refuses
        // "12px", or "3.5" for an int; value already holds 12 or 3 by then. A leading space or
        // plus sign is refused, and so is a number out of range.
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        if (error == std::errc() && end == text.data() + text.size()) {
            return;
        }
    }
    Refuse(node, std::is_integral_v<Number> ? "a whole number" : "a number");
}

/// A list with a number for each axis, or one number for all.
template <class Vector>
void ParseVector(const DataNode& node, Vector& value) {
    const size_t size = Vector::length();
    // A Vector3 takes [1, 2, 3], or a plain 2 that becomes (2, 2, 2). Axes are written in turn, so
    // a bad third item throws with the first two already set.
    if (!node.IsScalar() && !(node.IsList() && node.Items().size() == size)) {
        Refuse(node, fmt::format("a list of {} numbers", size));
    }
    for (size_t axis = 0; axis < size; ++axis) {
        ParseNumber(node.IsScalar() ? node : node.Items()[axis], value[axis]);
    }
}

template <class Number>
DataNode SpellNumber(Number value) {
    // A float gets the shortest digits that read back to the same value, and a bool becomes true
    // or false, the words its Parse expects.
    return DataNode::Scalar(fmt::format("{}", value), {});
}

template <class Vector>
DataNode SpellVector(const Vector& value) {
    DataNode list = DataNode::List({});
    for (int axis = 0; axis < Vector::length(); ++axis) {
        list.Append(SpellNumber(value[axis]));
    }
    return list;
}

}  // namespace

void Parse(const DataNode& node, bool& value) {
    if (!node.IsScalar() || (node.Text() != "true" && node.Text() != "false")) {
        Refuse(node, "true or false");
    }
    value = node.Text() == "true";
}

void Parse(const DataNode& node, int& value) {
    ParseNumber(node, value);
}

void Parse(const DataNode& node, int64_t& value) {
    ParseNumber(node, value);
}

void Parse(const DataNode& node, float& value) {
    ParseNumber(node, value);
}

void Parse(const DataNode& node, double& value) {
    ParseNumber(node, value);
}

void Parse(const DataNode& node, std::string& value) {
    value = node.IsNull() ? std::string() : node.Text();
}

void Parse(const DataNode& node, Vector2& value) {
    ParseVector(node, value);
}

void Parse(const DataNode& node, Vector3& value) {
    ParseVector(node, value);
}

void Parse(const DataNode& node, Vector4& value) {
    ParseVector(node, value);
}

void Parse(const DataNode& node, Vector2Int& value) {
    ParseVector(node, value);
}

void Parse(const DataNode& node, Vector3Int& value) {
    ParseVector(node, value);
}

void Parse(const DataNode& node, Quaternion& value) {
    // ParseVector would spread a single 90 over all three axes, so anything but a list is refused
    // first.
    if (!node.IsList()) {
        Refuse(node, "three angles in degrees");
    }
    Vector3 degrees;
    ParseVector(node, degrees);
    value = FromEuler(degrees);
}

void Parse(const DataNode& node, Color& value) {
    if (node.IsList()) {
        Vector4 channels;
        ParseVector(node, channels);
        value = {channels.r, channels.g, channels.b, channels.a};
    } else if (const auto color = node.IsScalar() ? Color::FromHex(node.Text()) : std::nullopt) {
        value = *color;
    } else {
        Refuse(node, R"(a colour: "#RRGGBB" or "#RRGGBBAA" in quotes, or [r, g, b, a])");
    }
}

void Parse(const DataNode& node, Rect& value) {
    // The list [1, 2, 5, 8] gives the corners (1, 2) and (5, 8). Reading into a local leaves value
    // untouched when a number is bad.
    Vector4 corners;
    ParseVector(node, corners);
    value = {{corners.x, corners.y}, {corners.z, corners.w}};
}

void Parse(const DataNode& node, LayerMask& value) {
    // Inverts whatever the inner node gives, which may be a name, a list or another "except".
    // Leaving out layer 4 first sets bits to 16, then to every bit but that one.
    if (const DataNode* leftOut = node.Find("except"); leftOut && node.Entries().size() == 1) {
        Parse(*leftOut, value);
        value.bits = ~value.bits;
    } else if (node.IsScalar()) {
        value = node.Text() == "Everything" ? LayerMask::Everything() : LayerMask{1U << ParseLayer(node)};
    } else {
        value = {};
        for (const DataNode& name : node.Items()) {
            value.bits |= 1U << ParseLayer(name);
        }
    }
}

int ParseMember(const DataNode& node, const EnumInfo& type) {
    // Listed flags are joined bit by bit: members worth 1 and 4 give 5, and an empty list gives 0.
    // A lone name works for a flags enum too.
    if (type.isFlags && node.IsList()) {
        int flags = 0;
        for (const DataNode& flag : node.Items()) {
            flags |= ParseMember(flag, type);
        }
        return flags;
    }

    const std::optional<int> value = type.FindValue(node.Text());
    if (!value) {
        throw DataError(node, fmt::format("{} has no member '{}'", type.name, node.Text()));
    }
    return *value;
}

int ParseLayer(const DataNode& node) {
    const int layer = Layers::Find(node.Text());
    // A negative result must not get out, because the mask code shifts 1U by it.
    if (layer < 0) {
        throw DataError(node, fmt::format("unknown layer '{}'", node.Text()));
    }
    return layer;
}

DataNode Spell(bool value) {
    return SpellNumber(value);
}

DataNode Spell(int value) {
    return SpellNumber(value);
}

DataNode Spell(int64_t value) {
    return SpellNumber(value);
}

DataNode Spell(float value) {
    return SpellNumber(value);
}

DataNode Spell(double value) {
    return SpellNumber(value);
}

DataNode Spell(const std::string& value) {
    return DataNode::Quoted(value, {});
}

DataNode Spell(const Vector2& value) {
    return SpellVector(value);
}

DataNode Spell(const Vector3& value) {
    return SpellVector(value);
}

DataNode Spell(const Vector4& value) {
    return SpellVector(value);
}

DataNode Spell(const Vector2Int& value) {
    return SpellVector(value);
}

DataNode Spell(const Vector3Int& value) {
    return SpellVector(value);
}

DataNode Spell(const Quaternion& value) {
    return SpellVector(ToEuler(value));
}

DataNode Spell(Color value) {
    return SpellVector(Vector4(value.r, value.g, value.b, value.a));
}

DataNode Spell(const Rect& value) {
    return SpellVector(Vector4(value.min, value.max));
}

DataNode Spell(LayerMask) {
    throw std::logic_error("A layer mask cannot be saved: layers are numbered anew at each launch");
}

DataNode SpellMember(int value, const EnumInfo& type) {
    if (!type.isFlags) {
        return Spell(type.NameOf(value));
    }

    DataNode flags = DataNode::List({});
    for (const EnumInfo::Member& member : type.members) {
        // A member is listed when all its bits are set, so 3 with members worth 1, 2 and 3 lists
        // all three, which join to 3 again. A zero member would match every value and is skipped;
        // the value 0 becomes an empty list.
        if (member.value != 0 && (value & member.value) == member.value) {
            flags.Append(Spell(member.name));
        }
    }
    return flags;
}

}  // namespace Engine::Plain
