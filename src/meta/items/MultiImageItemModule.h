#pragma once

#include <vector>

#include "engine/base/Color.h"
#include "engine/object/Object.h"
#include "meta/items/ImageItemModule.h"

/// A picture made of tinted layers laid over one another, each nested under the one before.
class MultiImageItemModule : public ImageItemModule {
public:
    /// One layer: a sprite and its tint.
    struct SpriteBlock : Engine::Record {
        static void Describe(Engine::Type<SpriteBlock>& type);

        Engine::Color m_Tint = Engine::Color::White();
        Engine::Ref<Engine::Sprite> m_Sprite;
    };

    static void Describe(Engine::Type<MultiImageItemModule>& type);

    /// The sprite of the first layer; none while there is no layer.
    Engine::Ref<Engine::Sprite> ThumbnailImage() const override;
    /// The first layer goes into the image itself, and each further one into a copy of the layer before,
    /// made as its child and covering the same rectangle.
    Engine::Ref<Engine::Image> CreateThumbnailImage(Engine::Ref<Engine::Image> image) override;

    const std::vector<SpriteBlock>& ThumbnailImageBlocks() const { return m_ThumbnailImageBlocks; }

private:
    std::vector<SpriteBlock> m_ThumbnailImageBlocks;
};
