#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/content/TypeInfo.h"
#include "engine/object/EventList.h"

namespace Engine {

/// Copies described values, turning each reference to something that is being copied into one to its copy.
class Copier {
public:
    void NoteCopy(const Object& original, const Object& copy) { copies[original.Id()] = copy.Id(); }

    /// The copy of that object, or the object itself when it lies outside what is being copied.
    ObjectId Redirect(ObjectId id) const;

    /// Both instances are of one type. Makes the two serialisation callbacks.
    void CopyFields(Instance from, Instance to);

    /// A record that several fields share is copied once, and shared again.
    std::shared_ptr<Object> CopyRecord(Object& original, Instance described);

    std::vector<Binding> CopyBindings(std::span<const Binding> bindings) const;

private:
    std::unordered_map<ObjectId, ObjectId> copies;
};

}  // namespace Engine
