#include "engine/object/Value.h"

#include <fmt/format.h>

#include "engine/base/TypeName.h"

namespace Engine {

InvalidCast::InvalidCast(const std::type_info& wanted)
    : std::logic_error(fmt::format("The value is not a {}", FullNameOf(wanted))) {}

Value::Value() = default;
Value::Value(const Value&) = default;
Value::Value(Value&&) noexcept = default;
Value& Value::operator=(const Value&) = default;
Value& Value::operator=(Value&&) noexcept = default;
Value::~Value() = default;

bool Value::IsNone() const {
    return std::holds_alternative<std::monostate>(content) ||
           (std::holds_alternative<ObjectValue>(content) && !HeldObject());
}

std::optional<double> Value::TryGetNumber() const {
    return std::visit(
        []<class T>(const T& held) -> std::optional<double> {
            if constexpr (std::is_arithmetic_v<T> && !std::is_same_v<T, bool>) {
                return static_cast<double>(held);
            } else {
                return std::nullopt;
            }
        },
        content);
}

bool Value::Equals(const Value& other) const {
    return (IsNone() && other.IsNone()) || content == other.content;
}

void Value::HoldObject(ObjectId id) {
    const auto object = Ref<Object>::FromId(id);
    content = ObjectValue{object, object.Share()};
}

void Value::HoldOther(std::any value) {
    content = std::make_shared<const std::any>(std::move(value));
}

Ref<Object> Value::HeldObject() const {
    const auto* held = std::get_if<ObjectValue>(&content);
    return held ? held->object : nullptr;
}

const std::any* Value::HeldOther() const {
    const auto* held = std::get_if<std::shared_ptr<const std::any>>(&content);
    return held ? held->get() : nullptr;
}

}  // namespace Engine
