#pragma once

#include <vector>

#include "puzzle/tutorials/BoardHintFTUE.h"

namespace Carrowind {

class Goal;
class GoalController;

/// Introduces fragile boxes and the trucks that need them; passed by the first grab of a fragile box.
class FragileBoxFTUE : public BoardHintFTUE {
public:
    static void Describe(Engine::Type<FragileBoxFTUE>& type);

    void HandleOnCheckFragile(const Engine::Payload& parameters);

protected:
    void OnWake() override;
    void OnDestroy() override;
    void LightUp() override;
    void PutOutOthers() override;

private:
    Engine::Ref<GoalController> goalController;
    std::vector<Engine::Ref<Goal>> fragileGoals;
};

}  // namespace Carrowind
