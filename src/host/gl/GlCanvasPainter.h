#pragma once

#include <array>

#include "engine/render/RenderFrame.h"
#include "host/gl/GlDevice.h"

namespace Engine {

/// Draws canvases.
///
/// A software rasteriser reads every texture of a draw call for every pixel. So a batch is cut into runs:
/// large graphics go out alone, with a shader that does only what they need, and small ones stay together.
class GlCanvasPainter {
public:
    explicit GlCanvasPainter(GlDevice& device) : device(device) {}

    void Draw(const RenderFrame& frame, const CanvasDrawList& list, const Matrix4& worldToClip);

private:
    /// What some triangles ask of the shader.
    struct Needs {
        unsigned slots = 0;  ///< A bit for each that holds a texture.
        bool hasGlyphs = false;
        bool hasGrey = false;

        friend bool operator==(const Needs&, const Needs&) = default;
    };

    struct Run {
        int firstIndex = 0;
        int indexCount = 0;
        Needs needs;
        float area = 0;  ///< In pixels.
        bool isLarge = false;
    };

    struct Survey {
        std::vector<Run> runs;
        /// Pixels on the screen to one of each picture's own.
        std::array<float, CanvasBatch::textureSlots> scales{};
    };

    Survey Inspect(const RenderFrame& frame, const CanvasDrawList& list, const CanvasBatch& batch) const;
    static std::vector<Run> JoinSmall(const std::vector<Run>& runs, float largeArea);
    static void SetClipAndMask(const CanvasBatch& batch, Vector2Int screen);
    void DrawRun(const RenderFrame& frame, const CanvasBatch& batch, const Run& run,
                 const Matrix4& worldToClip);

    GlDevice& device;
    GlVertexArray array;
    std::vector<Vector2> screenPoints;  ///< Of the list being drawn.
};

}  // namespace Engine
