#pragma once

#include "puzzle/board/Box.h"

namespace Carrowind {

/// A box that any drone may take, marked with a glass; it rides only in a truck's fragile places.
class FragileBox : public Box {
public:
    static void Describe(Engine::Type<FragileBox>& type);

    /// Also gives the mark the look's fragile material.
    void SetColor(Engine::Ref<GoalSO> goalSO) override;

private:
    Engine::Ref<Engine::MeshRenderer> decal;
};

}  // namespace Carrowind
