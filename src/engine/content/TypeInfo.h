#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/content/DataNode.h"
#include "engine/object/Value.h"

namespace Engine {

class Copier;
class Object;
class Reader;
struct TypeInfo;

/// A Codec with its type erased.
struct CodecTable {
    void (*read)(Reader& reader, const DataNode& node, void* value);
    DataNode (*write)(const void* value);
    void (*copy)(Copier& copier, const void* from, void* to);
    Value (*get)(const void* value);
    void (*set)(void* value, const Value& from);
};

struct FieldInfo {
    std::string_view name;
    std::ptrdiff_t offset;
    const CodecTable* codec;
};

struct PropertyInfo {
    std::string_view name;
    std::function<Value(void* self)> get;
};

struct OperationInfo {
    struct Parameter {
        const std::type_info* type;
        /// Null for a type that content cannot spell.
        Value (*read)(Reader& reader, const DataNode& node);
    };

    std::string_view name;
    std::vector<Parameter> parameters;
    std::function<Value(void* self, std::span<const Value> arguments)> invoke;
};

/// What a class's Describe said of it. Members are its own only; its base has the rest.
struct TypeInfo {
    explicit TypeInfo(const std::type_info& type);

    /// Whether this class, or a described base of it, goes by that short or full name.
    bool IsOrDerivesFrom(std::string_view typeName) const;

    const std::type_info* cppType;
    std::string fullName;
    std::string name;

    const TypeInfo* base = nullptr;
    void* (*toBase)(void* self) = nullptr;

    std::vector<FieldInfo> fields;
    std::vector<PropertyInfo> properties;
    std::vector<OperationInfo> operations;

    int executionOrder = 0;
    std::vector<std::string_view> fileExtensions;
    DataNode (*expandShorthand)(const DataNode& node) = nullptr;
    std::function<void(void* self)> check;

    /// Null unless it is a kind of Object that can be made without arguments.
    std::unique_ptr<Object> (*create)() = nullptr;
    void (*beforeSerialize)(void* self) = nullptr;
    void (*afterDeserialize)(void* self) = nullptr;
};

/// A value together with its description, for the length of one call. Look-ups by name search its class
/// first and then each base.
struct Instance {
    /// Throws when the object's class is not registered.
    static Instance Of(Object& object);

    /// The same value seen as its base class; false beyond the last.
    Instance Base() const { return {type->base, type->base ? type->toBase(address) : nullptr}; }
    explicit operator bool() const { return type != nullptr; }

    void BeforeSerialize() const;
    void AfterDeserialize() const;

    struct Field {
        const CodecTable* codec = nullptr;
        void* address = nullptr;

        explicit operator bool() const { return codec != nullptr; }
        Value Get() const { return codec->get(address); }
        void Set(const Value& value) const { codec->set(address, value); }
    };

    Field FindField(std::string_view name) const;
    Field FieldOf(const FieldInfo& field) const {
        return {field.codec, static_cast<char*>(address) + field.offset};
    }

    /// Nothing when there is no such property.
    std::optional<Value> GetProperty(std::string_view name) const;

    /// Every overload of that name.
    std::vector<const OperationInfo*> FindOperations(std::string_view name) const;
    /// Throws InvalidCast for an argument of the wrong type.
    Value Invoke(const OperationInfo& operation, std::span<const Value> arguments) const;

    const TypeInfo* type = nullptr;
    void* address = nullptr;
};

/// Thrown by a type's Check to blame one field, or one item of it, so that the report has the right line.
/// The field may belong to something that the checked object refers to, loaded with it: a check that weighs
/// two components against each other blames the one whose field is wrong.
class InvalidField : public std::runtime_error {
public:
    InvalidField(std::string field, const std::string& problem, int item = -1)
        : std::runtime_error(problem), field(std::move(field)), item(item) {}
    InvalidField(const Object& owner, std::string field, const std::string& problem, int item = -1);

    std::string field;
    int item;
    /// Whose field it is; none for the checked object's own.
    std::optional<ObjectId> owner;
};

}  // namespace Engine
