#pragma once

#include <string>
#include <vector>

#include "engine/object/Asset.h"
#include "puzzle/goals/GoalSO.h"

namespace Carrowind {

/// The looks of all colours that a level uses.
class GoalDictSO : public Engine::Asset {
public:
    static void Describe(Engine::Type<GoalDictSO>& type);

    const std::vector<Engine::Ref<GoalSO>>& Goals() const { return goals; }

    /// The first look of that colour. Without one it logs "Invalid color" and gives none.
    Engine::Ref<GoalSO> operator[](ColorType color) const;
    /// Whether a look of that colour is among the looks; quietly.
    bool Has(ColorType color) const;

private:
    std::string folderPath;  ///< Where the looks were gathered from; no game code reads it.
    std::vector<Engine::Ref<GoalSO>> goals;
};

}  // namespace Carrowind
