#pragma once

#include "engine/ui/CanvasLayer.h"
#include "engine/ui/CanvasMesh.h"

namespace Engine {

/// Writes the graphics of one layer into a draw list, in as few batches as their order allows. A batch ends
/// only where the clip, the masks or a custom material change, or when its texture slots run out.
class CanvasBatcher final : private CanvasLayer::Visitor {
public:
    /// Overwrites the list, reusing its memory.
    static void Fill(const CanvasLayer& layer, CanvasDrawList& list);

private:
    /// How one graphic's mesh is to be drawn.
    struct Style {
        CanvasBatch batch;  ///< All but its range and textures.
        Color color = Color::White();
        bool isGrey = false;
    };

    /// The list's sizes before a mask was pushed, and its batch count after.
    struct MaskStart {
        size_t vertexCount;
        size_t indexCount;
        size_t batchCount;
        size_t batchCountWithPush;
    };

    CanvasBatcher(const CanvasLayer& layer, CanvasDrawList& list) : layer(layer), list(list) {}

    void Visit(Graphic& graphic, const Surroundings& around) override;
    void BeginMask(Graphic& shape, const Surroundings& around) override;
    void EndMask(Graphic& shape, const Surroundings& around) override;

    void Add(Graphic& graphic, const Style& style);
    /// Leaves a batch that can take the texture last in the list, and gives the texture's slot in it.
    uint8_t MakeRoom(const CanvasBatch& wanted, Ref<Texture> texture);

    const CanvasLayer& layer;
    CanvasDrawList& list;
    std::vector<MaskStart> openMasks;
};

}  // namespace Engine
