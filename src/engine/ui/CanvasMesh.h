#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Rect.h"
#include "engine/render/CanvasDrawList.h"

namespace Engine {

/// What a shape of a CanvasMesh is painted with.
struct CanvasBrush {
    Ref<Texture> texture;  ///< None paints the colour alone.
    Color color = Color::White();
    bool isGlyph = false;  ///< The texture is a distance field; see CanvasPaint.
    uint8_t edge = 128;    ///< Of a glyph: lower grows it.
    /// The graphic's colour multiplies this one. When false (an outline, an icon in a text), only its alpha
    /// does.
    bool takesColor = true;

    friend bool operator==(const CanvasBrush&, const CanvasBrush&) = default;
};

/// The shapes of one graphic in its own space, back to front. The graphic's colour and material are applied
/// when it is drawn, so changing them does not cost a new mesh.
class CanvasMesh {
public:
    struct Vertex {
        Vector2 position;
        Vector2 uv;
    };

    /// Consecutive shapes that share a brush. Its indices count from its own first vertex.
    struct Run {
        CanvasBrush brush;
        int firstVertex = 0;
        int vertexCount = 0;
        int firstIndex = 0;
        int indexCount = 0;
    };

    /// An empty rectangle adds nothing.
    void AddRect(const Rect& rect, const Rect& uv, const CanvasBrush& brush);
    /// A convex polygon, with its corners in order either way round.
    void AddPolygon(std::span<const Vertex> corners, const CanvasBrush& brush);
    void Clear();

    bool IsEmpty() const { return runs.empty(); }
    /// Around all its vertices.
    const Rect& GetBounds() const { return bounds; }
    std::span<const Run> Runs() const { return runs; }
    std::span<const Vertex> Vertices() const { return vertices; }
    std::span<const uint32_t> Indices() const { return indices; }

    /// Bottom left, top left, top right, bottom right.
    static std::array<Vertex, 4> Corners(const Rect& rect, const Rect& uv);

private:
    std::vector<Run> runs;
    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;
    Rect bounds;
};

}  // namespace Engine
