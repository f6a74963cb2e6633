/*
 * Appends commands to the buffer's list; the render texture is created while recording, not while
 * running, so each run of these commands reuses it.
 */
#include "engine/render/CommandBuffer.h"

namespace Engine {

void CommandBuffer::GetTemporaryTarget(int id, Vector2Int size, RenderTexture::Format format,
                                       TextureFilter filter) {
    commands.emplace_back(GetTarget{id, CreateAsset<RenderTexture>(size, format, filter)});
}

void CommandBuffer::DrawRenderer(Ref<Renderer> renderer, Ref<Material> material, int pass) {
    commands.emplace_back(Draw{renderer, material, pass});
}

}  // namespace Engine
