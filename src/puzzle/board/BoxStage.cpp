/*
 * Registers a stage's colour list as a field under the name "colorInStage".
 */
#include "puzzle/board/BoxStage.h"

#include "engine/content/Type.h"

namespace Carrowind {

void BoxStage::Describe(Engine::Type<BoxStage>& type) {
    type.Field("colorInStage", &BoxStage::ColorInStage);
}

}  // namespace Carrowind
