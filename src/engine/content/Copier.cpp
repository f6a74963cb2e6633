/*
 * Copies objects field by field, with a table from original to copy ids that redirects references
 * between them. A copy must be noted before fields referring to its original are copied, because
 * an id missing from the table is kept unchanged.
 */
#include "engine/content/Copier.h"

#include <fmt/format.h>

namespace Engine {

ObjectId Copier::Redirect(ObjectId id) const {
    const auto found = copies.find(id);
    return found == copies.end() ? id : found->second;
}

void Copier::CopyFields(Instance from, Instance to) {
    from.BeforeSerialize();
    // Both sides climb their base types in step, which works only because they are of one type.
    for (Instance source = from, target = to; source; source = source.Base(), target = target.Base()) {
        for (const FieldInfo& field : source.type->fields) {
            field.codec->copy(*this, source.FieldOf(field).address, target.FieldOf(field).address);
        }
    }
    to.AfterDeserialize();
}

std::shared_ptr<Object> Copier::CopyRecord(Object& original, Instance described) {
    if (copies.contains(original.Id())) {
        return Ref<Object>::FromId(Redirect(original.Id())).Share();
    }
    if (!described.type->create) {
        throw std::logic_error(
            fmt::format("{} cannot be copied without a default constructor", described.type->name));
    }

    std::shared_ptr<Object> copy = described.type->create();
    // Noted before its fields are copied, so a record reached again through its own fields yields
    // this copy instead of recursing without end.
    NoteCopy(original, *copy);
    // The cast to void gives the start of the complete object, which can differ from the address
    // of its Object part.
    CopyFields(described, {described.type, dynamic_cast<void*>(copy.get())});
    return copy;
}

std::vector<Binding> Copier::CopyBindings(std::span<const Binding> bindings) const {
    std::vector<Binding> copied(bindings.begin(), bindings.end());
    for (Binding& binding : copied) {
        // The target and any object arguments are redirected; the operation and plain values stay
        // as copied.
        binding.target = Ref<Object>::FromId(Redirect(binding.target.Id()));
        for (Value& argument : binding.arguments) {
            if (const Ref<Object> object = argument.TryGet<Object>()) {
                argument = Ref<Object>::FromId(Redirect(object.Id()));
            }
        }
    }
    return copied;
}

}  // namespace Engine
