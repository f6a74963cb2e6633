/*
 * Finds the look for a colour by a linear search through the list, with one lookup that reports a
 * missing colour and one that just answers yes or no.
 */
#include "puzzle/goals/GoalDictSO.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/content/Type.h"

using namespace Engine;

namespace Carrowind {

void GoalDictSO::Describe(Type<GoalDictSO>& type) {
    type.Field("folderPath", &GoalDictSO::folderPath);
    type.Field("goals", &GoalDictSO::goals);
}

Ref<GoalSO> GoalDictSO::operator[](ColorType color) const {
    // Empty entries are skipped before their colour is read.
    const auto found = std::ranges::find_if(
        goals, [color](const Ref<GoalSO>& goal) { return goal && goal->ColorType() == color; });
    if (found == goals.end()) {
        Log::Error("Invalid color");
        return nullptr;
    }
    return *found;
}

bool GoalDictSO::Has(ColorType color) const {
    return std::ranges::any_of(
        goals, [color](const Ref<GoalSO>& goal) { return goal && goal->ColorType() == color; });
}

}  // namespace Carrowind
