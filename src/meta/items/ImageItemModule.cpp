/*
 * Fills an image that the caller supplies with an item's picture. The base step clears the way and
 * hands the image back, and the single-picture kind runs that step before it sets the tint and
 * sprite on the image itself.
 */
#include "meta/items/ImageItemModule.h"

#include "engine/content/Type.h"
#include "engine/render/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"

using namespace Engine;

Ref<Image> ImageItemModule::CreateThumbnailImage(Ref<Image> image) {
    const auto object = image->GetObject();
    if (object->ChildCount() > 0) {
        DestroyNow(object->Child(0));
    }
    return image;
}

Ref<Image> ImageItemModule::CreateButtonImage(Ref<Image> image) {
    // The call is virtual, so a kind that overrides only the thumbnail changes its button picture
    // too.
    return CreateThumbnailImage(image);
}

void MonoImageItemModule::Describe(Type<MonoImageItemModule>& type) {
    type.Base<ImageItemModule>();
    type.Field("thumbnailTintColor", &MonoImageItemModule::m_ThumbnailTintColor);
    type.Field("thumbnailImage", &MonoImageItemModule::m_ThumbnailImage);
}

Ref<Image> MonoImageItemModule::CreateThumbnailImage(Ref<Image> image) {
    ImageItemModule::CreateThumbnailImage(image);
    image->SetColor(m_ThumbnailTintColor);
    image->SetSprite(m_ThumbnailImage);
    return image;
}
