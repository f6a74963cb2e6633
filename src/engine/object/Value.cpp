/*
 * Keeps one value of any type in a single std::any and decides what counts as none, as a number
 * and as equal. Plain values sit in it directly, objects as a handle and the rest in a shared box;
 * HeldObject and HeldOther unpack the last two for the typed reads in the header.
 */
#include "engine/object/Value.h"

#include <fmt/format.h>

#include "engine/base/TypeName.h"

namespace Engine {
namespace {

struct ObjectValue {
    Ref<Object> object;
    std::shared_ptr<Object> keptAlive;

    friend bool operator==(const ObjectValue&, const ObjectValue&) = default;
};

using Box = std::shared_ptr<const std::any>;

// Both sides must hold the same listed type: an int 1 and an int64_t 1 are unequal, and two empty
// contents match nothing here.
template <class... Types>
bool HoldEqual(const std::any& a, const std::any& b) {
    const auto equalAs = []<class T>(const T* first, const T* second) {
        return first && second && *first == *second;
    };
    return (equalAs(std::any_cast<Types>(&a), std::any_cast<Types>(&b)) || ...);
}

template <class... Types>
std::optional<double> NumberIn(const std::any& content) {
    std::optional<double> number;
    ((number = content.type() == typeid(Types) ? static_cast<double>(std::any_cast<Types>(content)) : number),
     ...);
    return number;
}

}  // namespace

InvalidCast::InvalidCast(const std::type_info& wanted)
    : std::logic_error(fmt::format("The value is not a {}", FullNameOf(wanted))) {}

bool Value::IsNone() const {
    return !content.has_value() || (content.type() == typeid(ObjectValue) && !HeldObject());
}

// A bool gives nothing rather than 0 or 1, and an int64_t beyond 2^53 may be rounded.
std::optional<double> Value::TryGetNumber() const {
    return NumberIn<int, int64_t, float, double>(content);
}

// Nones are matched first, since a handle to a destroyed object and an empty value differ in
// content.
bool Value::Equals(const Value& other) const {
    return (IsNone() && other.IsNone()) ||
           HoldEqual<bool, int, int64_t, float, double, std::string, EnumValue, ObjectValue, Box>(
               content, other.content);
}

void Value::HoldObject(ObjectId id) {
    const auto object = Ref<Object>::FromId(id);
    content = ObjectValue{object, object.Share()};
}

void Value::HoldOther(std::any value) {
    content = std::make_shared<const std::any>(std::move(value));
}

Ref<Object> Value::HeldObject() const {
    const auto* held = std::any_cast<ObjectValue>(&content);
    return held ? held->object : nullptr;
}

const std::any* Value::HeldOther() const {
    const auto* held = std::any_cast<Box>(&content);
    return held ? held->get() : nullptr;
}

}  // namespace Engine
