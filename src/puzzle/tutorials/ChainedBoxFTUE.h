#pragma once

#include "puzzle/tutorials/BoardHintFTUE.h"

namespace Carrowind {

/// Introduces chained boxes; passed once a chained box has lost its last chain.
class ChainedBoxFTUE : public BoardHintFTUE {
public:
    static void Describe(Engine::Type<ChainedBoxFTUE>& type);

protected:
    void OnWake() override;
    void OnDestroy() override;
    void LightUp() override;
};

}  // namespace Carrowind
