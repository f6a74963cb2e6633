/*
 * Reads, writes and calls members of an object by name at run time, and lists registered types by
 * namespace. The lookups take a Subject, whose constructor has already refused an empty instance,
 * so they go straight to the search. A name that is not found ends in the exception that NotFound
 * builds.
 */
#include "core/helpers/ReflectionHelper.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/base/TypeName.h"
#include "engine/content/TypeRegistry.h"

using namespace Engine;

namespace Quenloft::Helpers::ReflectionHelper {
namespace {

// Returns the exception and leaves the `throw` to the caller. It reads `obj.type` without a check,
// relying on Subject never being built from an empty instance.
std::out_of_range NotFound(std::string_view kind, std::string_view name, const Subject& obj,
                           std::string_view parameter) {
    return std::out_of_range(fmt::format("{} {} was not found in Type {} (parameter '{}')", kind, name,
                                         obj.type->fullName, parameter));
}

Instance::Field RequireField(const Subject& obj, std::string_view fieldName) {
    const Instance::Field field = obj.FindField(fieldName);
    if (!field) {
        throw NotFound("Field", fieldName, obj, "fieldName");
    }
    return field;
}

/// A nested class is in the namespace of the class around it.
std::string_view NamespaceOf(const TypeInfo& type) {
    const std::string_view scope = ScopeName(type.fullName);
    // The full name is compared as well, so only an exact match counts as the enclosing class, and
    // the recursion then climbs out of it. If Quenloft::Events::Outer is a registered class, its
    // nested Inner belongs to Quenloft::Events. An outer class that is not registered counts as a
    // namespace.
    const TypeInfo* outer = Types().Find(scope);
    return outer && outer->fullName == scope ? NamespaceOf(*outer) : scope;
}

}  // namespace

Subject::Subject(Instance instance) : Instance(instance) {
    if (!instance) {
        throw std::invalid_argument("There is no object to look into (parameter 'obj')");
    }
}

Value GetFieldValue(const Subject& obj, std::string_view fieldName) {
    return RequireField(obj, fieldName).Get();
}

Value GetPropertyValue(const Subject& obj, std::string_view propertyName) {
    // The optional tells a property that does not exist from one that holds an empty value.
    const std::optional<Value> value = obj.GetProperty(propertyName);
    if (!value) {
        throw NotFound("Property", propertyName, obj, "propertyName");
    }
    return *value;
}

void SetFieldValue(const Subject& obj, std::string_view fieldName, const Value& value) {
    RequireField(obj, fieldName).Set(value);
}

Value InvokeMethod(const Subject& obj, std::string_view methodName, const std::vector<Value>& params) {
    const std::vector<const OperationInfo*> overloads = obj.FindOperations(methodName);
    // This has to come before the choice below, which falls back on `front()`.
    if (overloads.empty()) {
        throw NotFound("Method", methodName, obj, "methodName");
    }

    // When none fits, the call itself says how many arguments it wanted.
    const auto fitting = std::ranges::find_if(overloads, [&](const OperationInfo* operation) {
        // Only the count is compared. Of two overloads with one parameter each, the first listed
        // is called, whatever the type of the argument.
        return operation->parameters.size() == params.size();
    });
    return obj.Invoke(fitting == overloads.end() ? *overloads.front() : **fitting, params);
}

std::vector<const TypeInfo*> GetAllTypesInNamespace(std::string_view name,
                                                    const std::function<bool(const TypeInfo&)>& predicate) {
    std::vector<const TypeInfo*> found;
    for (const TypeInfo* type : Types().All()) {
        // The predicate sees only types that are already in the namespace, and an empty one
        // accepts them all.
        if (NamespaceOf(*type) == name && (!predicate || predicate(*type))) {
            found.push_back(type);
        }
    }
    return found;
}

}  // namespace Quenloft::Helpers::ReflectionHelper
