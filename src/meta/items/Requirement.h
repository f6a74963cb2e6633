#pragma once

#include <memory>
#include <vector>

#include "engine/object/Object.h"

class Requirement;

using RequirementList = std::vector<std::shared_ptr<Requirement>>;

/// A condition that can be tested and then paid: enough currency, enough ads watched, enough cards.
/// Owners test and pay the leaves of a tree of them, never its root.
class Requirement : public Engine::Record {
public:
    virtual bool IsMeetRequirement() const = 0;
    virtual void ExecuteRequirement() = 0;

    /// The leaves that stand for the tree: all those of an And, those of the first met child of an Or, and,
    /// when nothing is met, those of the first child, which are then unmet. Empty for an empty tree, and
    /// never otherwise.
    static RequirementList GetAvailableLeafRequirements(const std::shared_ptr<Requirement>& requirementRoot);

protected:
    Requirement() = default;
};

/// Asks for nothing: a free arena's entry.
class Requirement_Empty : public Requirement {
public:
    bool IsMeetRequirement() const override { return true; }
    void ExecuteRequirement() override {}
};
