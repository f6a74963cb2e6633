#pragma once

#include "meta/items/Requirement.h"

namespace Engine {
template <class T>
class Type;
}

/// Children joined by And or Or.
class CompositeRequirement : public Requirement {
public:
    enum class Operator { And, Or };

    static void Describe(Engine::Type<CompositeRequirement>& type);

    CompositeRequirement() = default;
    CompositeRequirement(Operator op, RequirementList requirements);

    Operator Op() const { return m_Operator; }
    const RequirementList& Requirements() const { return m_Requirements; }

    /// And: every child. Or: some child. Without children it asks for nothing and is met.
    bool IsMeetRequirement() const override;
    /// And: pays every child in order. Or: pays the first met child alone. Without children, nothing.
    void ExecuteRequirement() override;

private:
    Operator m_Operator = Operator::And;
    RequirementList m_Requirements;
};
