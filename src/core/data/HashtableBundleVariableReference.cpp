/*
 * Makes a bundle when a read finds none, so the accessors built on GetValue need no null check.
 */
#include "core/data/HashtableBundleVariableReference.h"

#include "core/data/HashtableBundle.h"

using namespace Engine;
using namespace Quenloft::Events;

void HashtableBundleVariableReference::Describe(Type<HashtableBundleVariableReference>& type) {
    type.Base<VariableReference>();
    type.Operation("RemoveData", &HashtableBundleVariableReference::RemoveData);
    type.Operation("ClearAll", &HashtableBundleVariableReference::ClearAll);
}

std::shared_ptr<IBundle> HashtableBundleVariableReference::GetValue() const {
    if (!m_RuntimeValue) {
        m_RuntimeValue = std::make_shared<HashtableBundle>();
    }
    return m_RuntimeValue;
}

void HashtableBundleVariableReference::ClearAll() {
    // Reads the field, not GetValue, so that no bundle is made just to be emptied. Whoever still
    // shares the old one sees it empty, and the next read makes another.
    if (const auto bundle = std::exchange(m_RuntimeValue, nullptr)) {
        bundle->ClearAll();
    }
}
