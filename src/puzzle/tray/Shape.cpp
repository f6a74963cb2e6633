/*
 * Registers each shape's drone offsets and colour look, and each stage's list of shapes, under
 * their field names.
 */
#include "puzzle/tray/Shape.h"

#include "engine/content/Type.h"

namespace Carrowind {

void Shape::Describe(Engine::Type<Shape>& type) {
    type.Field("localIndexes", &Shape::localIndexes);
    type.Field("colorType", &Shape::ColorType);
}

void TrayStage::Describe(Engine::Type<TrayStage>& type) {
    type.Field("shapes", &TrayStage::Shapes);
}

}  // namespace Carrowind
