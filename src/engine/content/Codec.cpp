/*
 * Holds the work of the codecs that does not depend on a template parameter: writing the fields of
 * an instance as a map, and running the hooks before writing and after reading. The fields are
 * found through the instance's type description.
 */
#include "engine/content/Codec.h"

#include <fmt/format.h>

#include "engine/base/TypeName.h"

namespace Engine::Detail {
namespace {

void AddFieldsBaseFirst(Instance instance, DataNode& map) {
    // The base goes first, so the fields run from the topmost class down to the most derived.
    if (const Instance base = instance.Base()) {
        AddFieldsBaseFirst(base, map);
    }
    for (const FieldInfo& field : instance.type->fields) {
        map.Add(std::string(field.name), field.codec->write(instance.FieldOf(field).address));
    }
}

}  // namespace

void ThrowCannotSave(const std::type_info& type) {
    throw std::logic_error(fmt::format("A field of type {} cannot be saved", FullNameOf(type)));
}

void FinishReading(const DataNode& node, Instance instance) {
    try {
        instance.AfterDeserialize();
    } catch (const std::exception& error) {
        throw DataError(node, error.what());
    }
}

DataNode WriteFields(Instance instance) {
    // Has to run before the fields are written, so that what it changes in them is saved.
    instance.BeforeSerialize();
    DataNode map = DataNode::Map({});
    AddFieldsBaseFirst(instance, map);
    return map;
}

DataNode WriteRecordOfAnyKind(Instance instance, const std::type_info& declared) {
    // An exact match is written as bare fields. A derived kind is wrapped in a map whose one key
    // is the type's name, so that reading can tell which class to make.
    if (*instance.type->cppType == declared) {
        return WriteFields(instance);
    }
    DataNode typed = DataNode::Map({});
    typed.Add(instance.type->name, WriteFields(instance));
    return typed;
}

}  // namespace Engine::Detail
