#pragma once

#include "engine/base/Color.h"
#include "engine/object/Ref.h"
#include "meta/items/ItemModule.h"

namespace Engine {
class Image;
class Sprite;
}  // namespace Engine

/// The item's picture, drawn into an image of the caller's view.
class ImageItemModule : public ItemModule {
public:
    virtual Engine::Ref<Engine::Sprite> ThumbnailImage() const = 0;
    /// Removes what an earlier call built under the image, then draws. Returns the image it was given.
    virtual Engine::Ref<Engine::Image> CreateThumbnailImage(Engine::Ref<Engine::Image> image);
    virtual Engine::Ref<Engine::Image> CreateButtonImage(Engine::Ref<Engine::Image> image);

protected:
    ImageItemModule() = default;
};

/// One picture, tinted.
class MonoImageItemModule : public ImageItemModule {
public:
    static void Describe(Engine::Type<MonoImageItemModule>& type);

    Engine::Ref<Engine::Sprite> ThumbnailImage() const override { return m_ThumbnailImage; }
    Engine::Ref<Engine::Image> CreateThumbnailImage(Engine::Ref<Engine::Image> image) override;

    Engine::Color ThumbnailTintColor() const { return m_ThumbnailTintColor; }
    /// A card takes over its item's picture this way.
    void SetThumbnailSprite(Engine::Ref<Engine::Sprite> sprite) { m_ThumbnailImage = sprite; }

private:
    Engine::Color m_ThumbnailTintColor = Engine::Color::White();
    Engine::Ref<Engine::Sprite> m_ThumbnailImage;
};
