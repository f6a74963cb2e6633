/*
 * Fills described objects from data nodes, and makes new records whose class the data may choose.
 * TypedNode splits a node into class name and fields and looks the class up in the registry;
 * ReadRecordOfAnyKind creates the object, and ReadFields hands each entry to the codec of the
 * field it names. References, bindings and file paths throw here unless a derived reader overrides
 * them.
 */
#include "engine/content/Reader.h"

#include <fmt/format.h>

#include "engine/base/TypeName.h"
#include "engine/content/Codec.h"

namespace Engine {
namespace {

// A word must be a registered type, since it may also be shorthand for the declared one. A map
// needs just one capitalised key: a misspelt class then fails as an unknown type, not as an
// unknown field.
bool NamesAType(const DataNode& node) {
    if (node.IsScalar()) {
        return Types().Find(node.Text()) != nullptr;
    }
    return node.IsMap() && node.Entries().size() == 1 && TypedNode::IsTypeName(node.Entries()[0].Key());
}

}  // namespace

void Reader::ReadFields(const DataNode& node, Instance instance) {
    const auto readEach = [&](const DataNode& fields) {
        for (const DataNode& entry : fields.Entries()) {
            if (const Instance::Field field = instance.FindField(entry.Key())) {
                field.codec->read(*this, entry, field.address);
            } else {
                HandleUnknownField(entry, *instance.type);
            }
        }
    };

    // The shorthand may return a temporary node, which lives until readEach returns.
    if (instance.type->expandShorthand) {
        readEach(instance.type->expandShorthand(node));
    } else {
        readEach(node);
    }
}

std::shared_ptr<Object> Reader::ReadRecordOfAnyKind(const DataNode& node, const ReferenceKind& kind,
                                                    const TypeInfo* declared) {
    const bool isDeclaredType = declared && declared->create && !NamesAType(node);
    const TypedNode typed = isDeclaredType ? TypedNode{declared->name, &node, &node} : TypedNode::From(node);
    const std::shared_ptr<Object> record = isDeclaredType ? declared->create() : typed.Create();
    if (!kind.accepts(*record) || !dynamic_cast<Record*>(record.get())) {
        throw DataError(node, fmt::format("{} is not a kind of {}", typed.typeName, FullNameOf(*kind.type)));
    }

    // Field offsets count from the start of the complete object, which dynamic_cast to void*
    // finds.
    const Instance instance{isDeclaredType ? declared : &typed.FindType(), dynamic_cast<void*>(record.get())};
    if (typed.fields) {
        ReadFields(*typed.fields, instance);
    }
    // Runs for the bare form too, where every field keeps its default.
    Detail::FinishReading(node, instance);
    return record;
}

Ref<Object> Reader::ReadReference(const DataNode& node, const ReferenceKind&) {
    throw DataError(node, "only content can hold a reference");
}

std::vector<Binding> Reader::ReadBindings(const DataNode& node, std::span<const std::type_info* const>) {
    throw DataError(node, "only content can bind an event");
}

std::filesystem::path Reader::ReadFilePath(const DataNode& node) {
    throw DataError(node, "only content can name a file");
}

// The result points into the node, which must outlive it.
TypedNode TypedNode::From(const DataNode& node) {
    if (node.IsScalar()) {
        return {node.Text(), &node, nullptr};
    }
    if (!node.IsMap() || node.Entries().size() != 1) {
        throw DataError(node, "expected one type with its fields, as in 'Type: {field: value}'");
    }
    const DataNode& entry = node.Entries()[0];
    return {entry.Key(), &entry, &entry};
}

bool TypedNode::IsTypeName(std::string_view word) {
    return !word.empty() && word[0] >= 'A' && word[0] <= 'Z';
}

const TypeInfo& TypedNode::FindType() const {
    const TypeInfo* type = Types().Find(typeName);
    // A short name shared by two types also finds null and is reported as unknown.
    if (!type) {
        throw DataError(node->GetPlace(), fmt::format("unknown type '{}'", typeName));
    }
    return *type;
}

std::unique_ptr<Object> TypedNode::Create() const {
    const TypeInfo& type = FindType();
    if (!type.create) {
        throw DataError(node->GetPlace(), fmt::format("'{}' cannot be made from data", typeName));
    }
    return type.create();
}

}  // namespace Engine
