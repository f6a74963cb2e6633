/*
 * Keeps two cultures: a constant one built on first use, and a current one replaced as a whole,
 * without a lock.
 */
#include "engine/base/Culture.h"

#include <utility>

#include "engine/base/Static.h"

namespace Engine {
namespace {

Static<Culture> current;

}  // namespace

const Culture& Culture::Invariant() {
    static const Culture invariant;
    return invariant;
}

const Culture& Culture::Current() {
    return *current;
}

void Culture::SetCurrent(Culture culture) {
    *current = std::move(culture);
}

}  // namespace Engine
