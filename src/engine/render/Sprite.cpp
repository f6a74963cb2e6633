/*
 * Describes a canvas picture that comes from a file or from a given texture, and makes the file's
 * texture when it is first asked for.
 */
#include "engine/render/Sprite.h"

#include "engine/content/Type.h"

namespace Engine {

void Sprite::Describe(Type<Sprite>& type) {
    type.FileExtensions({".svg", ".png"});
    type.Field("file", &Sprite::file);
    type.Field("texture", &Sprite::texture);
    type.Field("border", &Sprite::border);
}

Sprite::Sprite(std::shared_ptr<Texture> texture, Vector4 border)
    : texture(std::move(texture)), border(border) {}

Ref<Texture> Sprite::GetTexture() const {
    if (!texture && !file.path.empty()) {
        texture = CreateAsset<Texture>(file.path);
    }
    return texture;
}

Vector2 Sprite::Size() const {
    // GetTexture has to run first, since it may only now fill the `texture` that is read after it.
    return GetTexture() ? Vector2(texture->Size()) : Vector2(0);
}

}  // namespace Engine
