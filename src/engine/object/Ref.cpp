/*
 * Builds and throws the error for using an empty Ref, naming the type asked for, which keeps fmt
 * out of the header.
 */
#include "engine/object/Ref.h"

#include <fmt/format.h>

#include "engine/base/TypeName.h"

namespace Engine {

EmptyReference::EmptyReference(const std::type_info& type)
    : std::logic_error(
          fmt::format("A reference to a {} is empty, or its object was destroyed", FullNameOf(type))) {}

void Detail::ThrowEmptyReference(const std::type_info& type) {
    throw EmptyReference(type);
}

}  // namespace Engine
