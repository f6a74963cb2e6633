/*
 * Builds a layered thumbnail by filling the given image with the first block and nesting a copy
 * for each further one. Three blocks thus give the image, a child and a grandchild, drawn from the
 * caller's one image.
 */
#include "meta/items/MultiImageItemModule.h"

#include "engine/content/Instantiate.h"
#include "engine/content/Type.h"
#include "engine/render/Sprite.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"

using namespace Engine;

void MultiImageItemModule::SpriteBlock::Describe(Type<SpriteBlock>& type) {
    type.Field("tint", &SpriteBlock::m_Tint);
    type.Field("sprite", &SpriteBlock::m_Sprite);
}

void MultiImageItemModule::Describe(Type<MultiImageItemModule>& type) {
    type.Base<ImageItemModule>();
    type.Field("thumbnailImageBlocks", &MultiImageItemModule::m_ThumbnailImageBlocks);
}

Ref<Sprite> MultiImageItemModule::ThumbnailImage() const {
    return m_ThumbnailImageBlocks.empty() ? Ref<Sprite>() : m_ThumbnailImageBlocks.front().m_Sprite;
}

Ref<Image> MultiImageItemModule::CreateThumbnailImage(Ref<Image> image) {
    // Destroying the first child takes the whole chain that an earlier call nested under the image.
    ImageItemModule::CreateThumbnailImage(image);

    // With no blocks the loop does not run, and the image keeps its own tint and sprite.
    Ref<Image> target = image;
    for (size_t index = 0; index < m_ThumbnailImageBlocks.size(); ++index) {
        if (index > 0) {
            const Ref<Transform> previous = target->GetObject()->GetTransform();
            // The copy starts with the look of the layer before, so its own tint and sprite have
            // to be set afterwards. Target then points at the copy, which becomes the parent of
            // the next layer.
            target = Instantiate(target, {.parent = target->GetObject(),
                                          .position = previous->Position(),
                                          .rotation = previous->Rotation()});
            if (const Ref<RectTransform> rect = target->GetObject()->GetRectTransform()) {
                const Vector2 parentSize = previous->GetObject()->GetRectTransform()->Size();
                rect->SetSize(Axis::Horizontal, parentSize.x);
                rect->SetSize(Axis::Vertical, parentSize.y);
            }
        }
        target->SetColor(m_ThumbnailImageBlocks[index].m_Tint);
        target->SetSprite(m_ThumbnailImageBlocks[index].m_Sprite);
    }
    return image;
}
