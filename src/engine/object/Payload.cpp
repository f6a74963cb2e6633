/*
 * Reads event values by position, with one shared static for indices out of range, negative ones
 * included.
 */
#include "engine/object/Payload.h"

namespace Engine {

const Value& Payload::operator[](int index) const {
    static const Value none;
    return index >= 0 && index < Size() ? values[index] : none;
}

}  // namespace Engine
