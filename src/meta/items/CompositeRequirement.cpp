/*
 * Evaluates and pays a tree of requirements by recursion, since a child may itself be a composite.
 * Paying under Or tests the children afresh, so the choice follows their state at that moment and
 * not the result of an earlier test.
 */
#include "meta/items/CompositeRequirement.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/content/Type.h"

void CompositeRequirement::Describe(Engine::Type<CompositeRequirement>& type) {
    type.Field("operator", &CompositeRequirement::m_Operator);
    type.Field("requirements", &CompositeRequirement::m_Requirements);
}

CompositeRequirement::CompositeRequirement(Operator op, RequirementList requirements)
    : m_Operator(op), m_Requirements(std::move(requirements)) {}

bool CompositeRequirement::IsMeetRequirement() const {
    // Without children it asks for nothing, as its leaves do: an Or of none would otherwise block an And
    // that holds it inside an Or.
    if (m_Requirements.empty()) {
        return true;
    }
    const auto isMet = [](const std::shared_ptr<Requirement>& child) { return child->IsMeetRequirement(); };
    return m_Operator == Operator::And ? std::ranges::all_of(m_Requirements, isMet)
                                       : std::ranges::any_of(m_Requirements, isMet);
}

void CompositeRequirement::ExecuteRequirement() {
    // And pays without testing, so a caller that wants all or nothing has to ask IsMeetRequirement
    // first.
    if (m_Operator == Operator::And) {
        for (const auto& child : m_Requirements) {
            child->ExecuteRequirement();
        }
        return;
    }

    if (m_Requirements.empty()) {
        return;
    }
    // List order sets the priority: if the first child is unmet and the next two are met, the
    // second alone is paid.
    const auto met = std::ranges::find_if(
        m_Requirements, [](const std::shared_ptr<Requirement>& child) { return child->IsMeetRequirement(); });
    if (met == m_Requirements.end()) {
        Engine::Log::Error("Bruhhh???");
        return;
    }
    (*met)->ExecuteRequirement();
}
