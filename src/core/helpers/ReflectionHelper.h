#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "engine/content/TypeInfo.h"

/// Reaches the members of an object by the names that its Describe gives them, in its own class first and
/// then in each base. An unknown name throws std::out_of_range, and a value of another type
/// Engine::InvalidCast.
namespace Quenloft::Helpers::ReflectionHelper {

/// What is looked into: a Ref, or the Engine::InstanceOf a plain value. None throws std::invalid_argument.
struct Subject : Engine::Instance {
    Subject(Engine::Instance instance);

    template <class T>
    Subject(Engine::Ref<T> object)
        : Subject(object ? Of(*object.template As<Engine::Object>()) : Instance()) {}
};

Engine::Value GetFieldValue(const Subject& obj, std::string_view fieldName);
Engine::Value GetPropertyValue(const Subject& obj, std::string_view propertyName);
void SetFieldValue(const Subject& obj, std::string_view fieldName, const Engine::Value& value);
/// Of overloads, the first that takes that many arguments.
Engine::Value InvokeMethod(const Subject& obj, std::string_view methodName,
                           const std::vector<Engine::Value>& params = {});

template <class T>
T GetFieldValue(const Subject& obj, std::string_view fieldName) {
    return GetFieldValue(obj, fieldName).Get<T>();
}

template <class T>
T GetPropertyValue(const Subject& obj, std::string_view propertyName) {
    return GetPropertyValue(obj, propertyName).Get<T>();
}

template <class T>
T InvokeMethod(const Subject& obj, std::string_view methodName,
               const std::vector<Engine::Value>& params = {}) {
    return InvokeMethod(obj, methodName, params).Get<T>();
}

/// The registered classes of exactly that namespace, such as "Quenloft::Events", in the order registered.
std::vector<const Engine::TypeInfo*> GetAllTypesInNamespace(
    std::string_view name, const std::function<bool(const Engine::TypeInfo&)>& predicate = nullptr);

}  // namespace Quenloft::Helpers::ReflectionHelper
