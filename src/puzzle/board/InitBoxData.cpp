/*
 * Registers the fields of a preset and of a stage's queue under string names, so that both can be
 * read and written through their type descriptions.
 */
#include "puzzle/board/InitBoxData.h"

#include "engine/content/Type.h"
#include "engine/scene/SceneObject.h"

namespace Carrowind {

void InitBoxData::Describe(Engine::Type<InitBoxData>& type) {
    type.Field("boxType", &InitBoxData::BoxType);
    type.Field("colorType", &InitBoxData::ColorType);
    type.Field("chainLayer", &InitBoxData::ChainLayer);
    type.Field("box", &InitBoxData::Box);
}

void InitBoxDataStage::Describe(Engine::Type<InitBoxDataStage>& type) {
    type.Field("initBoxDatas", &InitBoxDataStage::InitBoxDatas);
}

}  // namespace Carrowind
