#pragma once

#include <vector>

#include "puzzle/PuzzleTypes.h"

namespace Engine {
template <class T>
class Type;
}

namespace Carrowind {

/// The colours that new boxes may have in one stage, in the order in which they start taking turns.
struct BoxStage {
    static void Describe(Engine::Type<BoxStage>& type);

    std::vector<ColorType> ColorInStage;
};

}  // namespace Carrowind
