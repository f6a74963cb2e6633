#pragma once

#include <filesystem>
#include <memory>
#include <span>
#include <typeinfo>
#include <vector>

#include "engine/content/DataNode.h"
#include "engine/content/TypeInfo.h"
#include "engine/object/EventList.h"

namespace Engine {

/// What a reference may point at.
struct ReferenceKind {
    enum class Family { Asset, InScene, Any };

    const std::type_info* type;
    Family family;
    bool (*accepts)(const Object& object);
};

/// Fills values from data. This plain form reads saved records and web replies: it passes over fields that
/// it does not know, and knows no references. Content is read by a stricter kind.
class Reader {
public:
    virtual ~Reader() = default;

    /// Sets the fields that `node` gives, and leaves the others as they are.
    void ReadFields(const DataNode& node, Instance instance);

    /// A new record from `Kind: {fields}`, or from the fields alone when it is of the type `declared`.
    std::shared_ptr<Object> ReadRecordOfAnyKind(const DataNode& node, const ReferenceKind& kind,
                                                const TypeInfo* declared);

    virtual Ref<Object> ReadReference(const DataNode& node, const ReferenceKind& kind);
    virtual std::vector<Binding> ReadBindings(const DataNode& node,
                                              std::span<const std::type_info* const> eventArguments);
    virtual std::filesystem::path ReadFilePath(const DataNode& node);

protected:
    virtual void HandleUnknownField(const DataNode& /*field*/, const TypeInfo& /*type*/) {}
};

/// The `Kind: {fields}` or bare `Kind` by which data chooses a class.
struct TypedNode {
    /// Throws DataError for another form.
    static TypedNode From(const DataNode& node);
    /// Class names start with a capital letter, and field names do not.
    static bool IsTypeName(std::string_view word);

    /// Throws DataError for an unknown or abstract class.
    std::unique_ptr<Object> Create() const;
    const TypeInfo& FindType() const;

    std::string_view typeName;
    const DataNode* node;    ///< Where the name stands.
    const DataNode* fields;  ///< Null for the bare form.
};

}  // namespace Engine
