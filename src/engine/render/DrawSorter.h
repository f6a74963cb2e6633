#pragma once

#include <limits>
#include <vector>

#include "engine/render/RenderFrame.h"

namespace Engine {

class Renderer;

/// Gathers what is submitted for one view, and turns it into as few draw calls as its order allows.
class DrawSorter : private DrawQueue {
public:
    DrawSorter(RenderFrame& frame, const RenderView& view) : frame(frame), view(view) {}

    /// Nothing at scale zero is taken.
    void Add(const Renderer& renderer, const Bounds& bounds);
    /// The same with one pass of another material.
    void Add(const Renderer& renderer, const Material& material, const ShaderPass& pass);
    /// World canvases keep the order in which they are added.
    void Add(const CanvasDrawList& canvas);

    /// By queue; within one, grouped by mesh and roughly front to back, so that hidden pixels are not shaded.
    std::vector<DrawCall> TakeOpaque();
    /// By queue, sorting order, and back to front.
    std::vector<DrawCall> TakeBlended();
    /// Everything, in the order added.
    std::vector<DrawCall> TakeUnsorted();

private:
    struct Item {
        DrawCall call;  ///< Its numbers point into `instances` or `indices` here, not the frame's.
        int queue = 0;
        int sortingOrder = 0;
        float depth = 0;
    };

    void AddMesh(const Mesh& mesh, const Material& material, const Matrix4& localToWorld,
                 Color color) override;
    void AddTriangles(std::span<const LooseVertex> vertices, std::span<const uint32_t> triangles,
                      const Material& material) override;

    Coating CoatingOf(const Material& material) const;
    Vector4 ValueOf(const Material& material, int id, Vector4 fallback) const;
    Color ColorOf(const Material& material) const;
    void Push(DrawCall call, const Material& material);

    std::vector<DrawCall> Merge(const std::vector<Item>& sorted);
    void Append(std::vector<DrawCall>& calls, MeshBatch batch);
    void Append(std::vector<DrawCall>& calls, TriangleBatch batch);
    static void Append(std::vector<DrawCall>& calls, const CanvasDrawList* canvas) {
        calls.emplace_back(canvas);
    }

    RenderFrame& frame;
    RenderView view;

    std::vector<Item> opaque;
    std::vector<Item> blended;
    std::vector<MeshInstance> instances;
    std::vector<uint32_t> indices;
    float nearestCanvas = std::numeric_limits<float>::max();

    // Of the renderer that is submitting.
    const Renderer* current = nullptr;
    Bounds currentBounds;
    const Material* replacement = nullptr;
    const ShaderPass* replacementPass = nullptr;
};

}  // namespace Engine
