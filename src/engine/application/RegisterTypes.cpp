#include "engine/application/RegisterTypes.h"

#include "engine/content/Type.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectMask.h"

namespace Engine {

void RegisterTypes(TypeRegistry& types) {
    types.Add<SceneObject, Transform, RectTransform>();
    types.Add<Texture, Sprite, Material, Mesh, Camera, Renderer, MeshRenderer>();
    types.Add<Canvas, CanvasGroup, CanvasScaler, Graphic>();
    types.Add<Canvas, CanvasGroup, CanvasScaler, Graphic, GraphicRaycaster, Mask, RectMask>();
}

}  // namespace Engine
