#include "meta/items/Requirement.h"

#include "meta/items/CompositeRequirement.h"

RequirementList Requirement::GetAvailableLeafRequirements(
    const std::shared_ptr<Requirement>& requirementRoot) {
    std::shared_ptr<Requirement> current = requirementRoot;
    while (current) {
        const auto composite = std::dynamic_pointer_cast<CompositeRequirement>(current);
        if (!composite) {
            return {current};
        }

        RequirementList leaves;
        for (const auto& child : composite->Requirements()) {
            const RequirementList childLeaves = GetAvailableLeafRequirements(child);
            if (childLeaves.empty()) {
                continue;
            }
            if (composite->Op() == CompositeRequirement::Operator::And) {
                leaves.insert(leaves.end(), childLeaves.begin(), childLeaves.end());
            } else if (child->IsMeetRequirement()) {
                // An Or is decided by its child as a whole, not by the child's own leaves.
                leaves = childLeaves;
                break;
            }
        }
        if (!leaves.empty()) {
            return leaves;
        }

        // Nothing met: the first alternative stands for the tree, so that its terms are shown as unmet.
        current = composite->Requirements().empty() ? nullptr : composite->Requirements().front();
    }
    return {};
}
