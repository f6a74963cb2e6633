/*
 * Lights a stage's dot by tinting its middle image with enableColor. Nothing here unlights it, so
 * a new level needs new nodes.
 */
#include "puzzle/ui/StageNodeUI.h"

#include "engine/content/Type.h"
#include "engine/ui/Image.h"

using namespace Engine;

namespace Carrowind {

void StageNodeUI::Describe(Type<StageNodeUI>& type) {
    type.Field("middleImg", &StageNodeUI::middleImg);
    type.Field("enableColor", &StageNodeUI::enableColor);
    type.Operation("EnableNode", &StageNodeUI::EnableNode);
}

void StageNodeUI::EnableNode() {
    middleImg->SetColor(enableColor);
}

}  // namespace Carrowind
