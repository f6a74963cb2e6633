/*
 * Keeps shader values in two lists of id and value, one for numbers and one for textures, searched
 * from the front. Setting an id erases its old entry before adding the new one, so an id stands at
 * most once in each list. Floats and colours are stored as vectors, so FindFloat on a colour gives
 * its red.
 */
#include "engine/render/MaterialPropertyBlock.h"

#include "engine/render/Texture.h"

namespace Engine {

void MaterialPropertyBlock::SetVector(int id, Vector4 value) {
    std::erase_if(numbers, [id](const auto& entry) { return entry.first == id; });
    numbers.emplace_back(id, value);
}

void MaterialPropertyBlock::SetTexture(int id, Ref<Texture> value) {
    // Shared before the erase, since the old entry may be the last owner of this same texture.
    std::shared_ptr<Texture> kept = value.Share();
    std::erase_if(textures, [id](const auto& entry) { return entry.first == id; });
    if (kept) {
        textures.emplace_back(id, std::move(kept));
    }
}

std::optional<float> MaterialPropertyBlock::FindFloat(int id) const {
    const std::optional<Vector4> value = FindVector(id);
    return value ? std::optional(value->x) : std::nullopt;
}

std::optional<Color> MaterialPropertyBlock::FindColor(int id) const {
    const std::optional<Vector4> value = FindVector(id);
    return value ? std::optional(Color{value->r, value->g, value->b, value->a}) : std::nullopt;
}

std::optional<Vector4> MaterialPropertyBlock::FindVector(int id) const {
    for (const auto& [key, value] : numbers) {
        if (key == id) {
            return value;
        }
    }
    return std::nullopt;
}

Ref<Texture> MaterialPropertyBlock::FindTexture(int id) const {
    for (const auto& [key, texture] : textures) {
        if (key == id) {
            return texture;
        }
    }
    return nullptr;
}

}  // namespace Engine
