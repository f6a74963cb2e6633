/*
 * Keeps the list of canvases that have woken and answers for all of them at once: fitting, drawing
 * and hit testing. Drawing and ray casts both start from SortedHeads, so what is drawn last is
 * also hit first. Each head canvas becomes a CanvasLayer, which the batcher turns into a draw list
 * or HitFinder walks for graphics under the point. Add only appends; ForceUpdate clears out
 * destroyed canvases, and SortedHeads skips any that are still listed.
 */
#include "engine/ui/Canvases.h"

#include <algorithm>
#include <map>
#include <span>

#include "engine/base/Static.h"
#include "engine/render/Camera.h"
#include "engine/ui/CanvasBatcher.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/layout/Layout.h"

namespace Engine::Canvases {
namespace {

/// Oldest first.
Static<std::vector<Ref<Canvas>>> awake;
/// Kept from frame to frame for their memory.
Static<std::vector<CanvasDrawList>> drawLists;

/// Collects the graphics of one layer that lie under a screen point.
class HitFinder final : public CanvasLayer::Visitor {
public:
    HitFinder(const CanvasView& view, Vector2 point, std::vector<Ref<Graphic>>& hits)
        : view(view), point(point), hits(hits) {}

    void Visit(Graphic& graphic, const Surroundings& around) override {
        const bool takesPointer =
            graphic.IsRaycastTarget() && around.hasRaycaster && around.groupsBlockRaycasts;
        if (!takesPointer || !around.window.Contains(point)) {
            return;
        }

        const RectTransform& transform = *graphic.GetRectTransform();
        // The point is taken into the graphic's own plane, so a rotated or tilted rectangle is
        // tested by its true shape and not by its box on the screen.
        const std::optional<Vector2> local = view.ToLocal(transform.LocalToWorld(), point);
        if (local && transform.GetRect().Inset(graphic.RaycastPadding()).Contains(*local)) {
            hits.emplace_back(&graphic);
        }
    }

private:
    const CanvasView& view;
    Vector2 point;
    std::vector<Ref<Graphic>>& hits;
};

/// Lower is further back.
using Depth = std::tuple<ptrdiff_t, bool, int, float>;

Depth DepthOf(Ref<Canvas> canvas) {
    // An overlay has no camera, and so comes after them all.
    const std::vector<Ref<Camera>> cameras = Camera::DrawOrder();
    const Ref<Camera> camera = canvas->ViewCamera();
    const auto cameraPlace = std::ranges::find(cameras, camera) - cameras.begin();

    const bool isInWorld = canvas->GetSpace() == Canvas::Space::World;
    const float distance =
        camera ? camera->WorldToViewportPoint(canvas->Root()->GetTransform()->Position()).z : 0;
    // Compared from left to right: the camera's place, world canvases before others, the sorting
    // order, then distance. Negating the distance puts the farther one behind: 10 and 4 units away
    // become -10 and -4.
    return std::tuple(cameraPlace, !isInWorld, canvas->SortingOrder(), isInWorld ? -distance : 0);
}

bool IsCoveredBy(const Canvas& canvas, std::span<const Ref<Camera>> cameras) {
    return !cameras.empty() && canvas.GetSpace() == Canvas::Space::Overlay &&
           canvas.SortingOrder() < cameras.front()->CoversOverlaysBelow();
}

/// The canvases that head a layer and can be seen, back to front.
std::multimap<Depth, Ref<Canvas>> SortedHeads() {
    const std::vector<Ref<Camera>> cameras = Camera::DrawOrder();
    // Equal depths keep the order in which they were inserted, so of two such canvases the one
    // that woke later is in front.
    std::multimap<Depth, Ref<Canvas>> heads;
    for (const Ref<Canvas> canvas : *awake) {
        if (canvas && canvas->IsActiveAndEnabled() && CanvasLayer::HeadOf(canvas->GetObject()) == canvas &&
            !IsCoveredBy(*canvas, cameras)) {
            heads.emplace(DepthOf(canvas), canvas);
        }
    }
    return heads;
}

}  // namespace

void ForceUpdate() {
    std::erase(*awake, nullptr);
    // A copy, since a rectangle that changes calls into the game.
    for (const Ref<Canvas> canvas : std::vector(*awake)) {
        if (canvas) {
            canvas->Fit();
        }
    }
    // Comes after the fitting, which may change the rectangles that layout works from.
    Layout::Update();
}

std::span<const CanvasDrawList> BuildDrawLists() {
    const auto heads = SortedHeads();
    // Never shrinks, so that a list unused in this frame keeps its memory for a later one.
    drawLists->resize(std::max(drawLists->size(), heads.size()));

    size_t used = 0;
    for (const auto& [depth, head] : heads) {
        CanvasDrawList& list = (*drawLists)[used];
        CanvasBatcher::Fill(CanvasLayer(head), list);
        // A list that came out empty is handed to the next head. If the second of three heads
        // draws nothing, the third takes its place and the span holds two.
        used += list.batches.empty() ? 0 : 1;
    }
    return std::span(*drawLists).first(used);
}

std::vector<Ref<Graphic>> RaycastAll(Vector2 screenPoint) {
    std::vector<Ref<Graphic>> hits;
    for (const auto& [depth, head] : SortedHeads()) {
        const CanvasLayer layer(head);
        HitFinder finder(layer.View(), screenPoint, hits);
        layer.Walk(finder);
    }
    // The hits were gathered from the rearmost head forwards, but callers want the topmost first.
    std::ranges::reverse(hits);
    return hits;
}

Ref<Graphic> Raycast(Vector2 screenPoint) {
    const std::vector<Ref<Graphic>> hits = RaycastAll(screenPoint);
    return hits.empty() ? nullptr : hits.front();
}

bool IsCovered(const Canvas& canvas) {
    return IsCoveredBy(canvas, Camera::DrawOrder());
}

void Add(Ref<Canvas> canvas) {
    awake->push_back(canvas);
}

}  // namespace Engine::Canvases
