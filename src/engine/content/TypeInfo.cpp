/*
 * Gives access by name to the fields, properties and operations of a described object.
 * Instance::Of pairs an object with the description of its real class, and look-ups then walk from
 * that class through its bases. Each step to a base moves the address as well as the type, because
 * offsets and stored functions expect a pointer to the class that declared them. Binding::Call
 * uses the same path to run an operation on its target.
 */
#include "engine/content/TypeInfo.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/base/TypeName.h"
#include "engine/content/TypeRegistry.h"
#include "engine/object/EventList.h"
#include "engine/object/Object.h"

namespace Engine {

// The name is cut from fullName, so fullName must stay declared before it in the struct.
TypeInfo::TypeInfo(const std::type_info& type)
    : cppType(&type), fullName(FullNameOf(type)), name(ShortName(fullName)) {}

bool TypeInfo::IsOrDerivesFrom(std::string_view typeName) const {
    return typeName == name || typeName == fullName || (base && base->IsOrDerivesFrom(typeName));
}

Instance Instance::Of(Object& object) {
    const TypeInfo* type = Types().Find(typeid(object));
    if (!type) {
        throw std::logic_error(
            fmt::format("{} is missing from its layer's RegisterTypes", FullNameOf(typeid(object))));
    }
    return {type, dynamic_cast<void*>(&object)};
}

void Instance::BeforeSerialize() const {
    if (type->beforeSerialize) {
        type->beforeSerialize(address);
    }
}

void Instance::AfterDeserialize() const {
    if (type->afterDeserialize) {
        type->afterDeserialize(address);
    }
}

Instance::Field Instance::FindField(std::string_view name) const {
    for (Instance level = *this; level; level = level.Base()) {
        const auto found = std::ranges::find(level.type->fields, name, &FieldInfo::name);
        if (found != level.type->fields.end()) {
            // The offset is applied to this level's address, not the original one: with the base
            // 16 bytes in, a field at offset 8 lies 24 bytes from the start.
            return level.FieldOf(*found);
        }
    }
    return {};
}

std::optional<Value> Instance::GetProperty(std::string_view name) const {
    for (Instance level = *this; level; level = level.Base()) {
        const auto found = std::ranges::find(level.type->properties, name, &PropertyInfo::name);
        if (found != level.type->properties.end()) {
            return std::optional<Value>(std::in_place, found->get(level.address));
        }
    }
    return std::nullopt;
}

std::vector<const OperationInfo*> Instance::FindOperations(std::string_view name) const {
    std::vector<const OperationInfo*> found;
    for (const TypeInfo* level = type; level; level = level->base) {
        // Overloads of the derived class come first. The pointers lead into the description's own
        // list, and Invoke needs exactly those.
        for (const OperationInfo& operation : level->operations) {
            if (operation.name == name) {
                found.push_back(&operation);
            }
        }
    }
    return found;
}

Value Instance::Invoke(const OperationInfo& operation, std::span<const Value> arguments) const {
    // The stored function indexes the arguments without checking their number, so the count must
    // match before it runs.
    if (arguments.size() != operation.parameters.size()) {
        throw std::invalid_argument(fmt::format("{} takes {} arguments, not {}", operation.name,
                                                operation.parameters.size(), arguments.size()));
    }

    for (Instance level = *this; level; level = level.Base()) {
        // Operations are matched by address, so a copy of an OperationInfo is refused even when
        // its name and parameters agree.
        if (std::ranges::any_of(level.type->operations,
                                [&](const auto& own) { return &own == &operation; })) {
            return operation.invoke(level.address, arguments);
        }
    }
    throw std::invalid_argument(fmt::format("{} is no operation of {}", operation.name, type->name));
}

void Binding::Call(std::span<const Value> eventArguments) const {
    // A binding without a target does nothing.
    if (target) {
        Instance::Of(*target).Invoke(*operation,
                                     passesEventArguments ? eventArguments : std::span(arguments));
    }
}

InvalidField::InvalidField(const Object& owner, std::string field, const std::string& problem, int item)
    : std::runtime_error(problem), field(std::move(field)), item(item), owner(owner.Id()) {}

}  // namespace Engine
