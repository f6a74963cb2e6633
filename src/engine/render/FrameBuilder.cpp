/*
 * Describes one frame from the lists of enabled components. BuildFrame picks the top base camera,
 * and AddStack adds it and then its overlay cameras. For each of them, AddCamera turns the command
 * buffers into target passes before it gathers renderers, outlines and canvases. Lighting and
 * shadows are worked out once, for the layers that the stack sees as a whole. The frame holds
 * pointers to the canvases, which must therefore outlive it.
 */
#include "engine/render/FrameBuilder.h"

#include <map>

#include "engine/render/Camera.h"
#include "engine/render/CommandBuffer.h"
#include "engine/render/DrawSorter.h"
#include "engine/render/Light.h"
#include "engine/render/MeshOutline.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Screen.h"
#include "engine/render/ShadowCasting.h"
#include "engine/routines/Time.h"
#include "engine/scene/Transform.h"

namespace Engine {
namespace {

using Space = CanvasDrawList::Space;

const Vector2 referenceScreen{1080, 1920};

/// Among equals, the one enabled last.
Ref<Camera> TopBaseCamera() {
    Ref<Camera> top;
    for (const Ref<Camera> camera : Camera::Enabled()) {
        if (!camera->IsOverlay() && (!top || camera->Priority() >= top->Priority())) {
            top = camera;
        }
    }
    return top;
}

std::vector<Ref<Camera>> StackOf(Ref<Camera> base) {
    std::vector<Ref<Camera>> stack{base};
    for (const Ref<Camera> overlay : base->Stack()) {
        // The list already holds the base, so the count drops both an overlay listed twice and the
        // base listed in its own stack.
        if (overlay && overlay->IsActiveAndEnabled() && std::ranges::count(stack, overlay) == 0) {
            stack.push_back(overlay);
        }
    }
    return stack;
}

Lens LensOf(const Camera& camera) {
    return {camera.View(), camera.WorldToView(), camera.Projection(), camera.FarPlane()};
}

Frustum FrustumOf(const Camera& camera) {
    return Frustum(camera.Projection() * camera.WorldToView());
}

/// Turns the commands of one buffer into passes of the frame.
class CommandRunner {
public:
    // One sorter serves the whole buffer: draws pile up in it until SwitchTo takes them for the
    // pass that is ending.
    CommandRunner(RenderFrame& frame, const Lens& lens)
        : frame(frame), lens(lens), sorter(frame, lens.view) {}

    void Run(const CommandBuffer& buffer) {
        for (const CommandBuffer::Command& command : buffer.Commands()) {
            std::visit([this](const auto& step) { Do(step); }, command);
        }
        // A pass reaches the frame only when it is switched away from, so without this the last
        // one would be lost.
        SwitchTo(nullptr);
    }

private:
    void Do(const CommandBuffer::GetTarget& step) {
        taken[step.id] = step.texture.get();
        // The global is set while the frame is being built, not when it is drawn, so later
        // look-ups through Shader::GlobalTexture already find this target.
        Shader::SetGlobalTexture(step.id, step.texture);
    }

    // An id that was not taken, or was released, gives null here, and what is drawn after that is
    // dropped.
    void Do(const CommandBuffer::SetTarget& step) { SwitchTo(taken[step.id]); }

    void Do(const CommandBuffer::ClearTarget& step) {
        // Switching to the same target ends the pass so far, so that earlier draws stay ahead of
        // the clear. The new pass then starts with the colour.
        SwitchTo(open.target);
        open.clearColor = step.color;
    }

    void Do(const CommandBuffer::Draw& step) {
        // Neither the camera's layers nor its frustum is asked, so a buffer can draw what the
        // camera itself leaves out.
        if (!step.renderer || !step.renderer->IsActiveAndEnabled() || !step.material) {
            return;
        }
        const std::span<const ShaderPass> passes = step.material->GetShader().passes;
        for (int i = 0; i < std::ssize(passes); ++i) {
            if (step.pass == i || step.pass == CommandBuffer::allPasses) {
                sorter.Add(*step.renderer, *step.material, passes[i]);
            }
        }
    }

    void Do(const CommandBuffer::ReleaseTarget& step) {
        // The id is forgotten in any case, but the open pass ends only if it was drawing into this
        // target.
        if (std::exchange(taken[step.id], nullptr) == open.target) {
            SwitchTo(nullptr);
        }
    }

    void SwitchTo(const RenderTexture* target) {
        // Taken even when no target is open, which empties the sorter and keeps stray draws out of
        // the next pass.
        open.draws = sorter.TakeUnsorted();
        // A pass that neither clears nor draws is left out of the frame.
        if (open.target && (open.clearColor || !open.draws.empty())) {
            frame.targets.push_back(open);
        }
        open = {.target = target, .lens = lens};
    }

    RenderFrame& frame;
    Lens lens;
    DrawSorter sorter;
    std::map<int, const RenderTexture*> taken;
    TargetPass open;
};

void AddOutline(RenderFrame& frame, std::vector<OutlineBatch>& batches, const MeshOutline& outline,
                const MeshRenderer& renderer) {
    const Matrix4& localToWorld = renderer.GetTransform()->LocalToWorld();
    // Zero for any flattened transform, such as scale (1, 0, 1), and negative for a mirrored one.
    const float volume = glm::determinant(glm::mat3(localToWorld));
    if (volume == 0) {
        return;
    }

    // Points at the instance pushed just below. The width scales with the screen: 4 becomes 2 on a
    // screen of 540 by 960.
    const OutlineBatch batch{
        {renderer.GetMesh().Get(), {}, volume < 0, static_cast<int>(frame.instances.size()), 1},
        outline.Width() * frame.referenceScale,
        outline.GetMode() == MeshOutline::Mode::Visible};
    frame.instances.push_back({glm::transpose(localToWorld), outline.GetColor()});

    // The colour is missing because it travels with each instance, so outlines of different
    // colours can share a batch.
    const auto lookOf = [](const OutlineBatch& of) {
        return std::tuple(of.meshes.mesh, of.meshes.isMirrored, of.width, of.isVisibleOnly);
    };
    // Only the last batch is tried, as its instances must lie side by side in the frame.
    if (!batches.empty() && lookOf(batches.back()) == lookOf(batch)) {
        ++batches.back().meshes.instanceCount;
    } else {
        batches.push_back(batch);
    }
}

std::vector<OutlineBatch> OutlinesFor(RenderFrame& frame, const Camera& camera) {
    std::vector<OutlineBatch> batches;
    for (const Ref<MeshOutline> outline : MeshOutline::Enabled()) {
        const Ref<MeshRenderer> renderer = outline->GetComponent<MeshRenderer>();
        // There is no frustum test here: an outline is added even if its mesh is out of view.
        if (renderer && renderer->IsActiveAndEnabled() && renderer->GetMesh() &&
            camera.CullingMask().Contains(renderer->GetObject()->Layer())) {
            AddOutline(frame, batches, *outline, *renderer);
        }
    }
    return batches;
}

void AddCamera(RenderFrame& frame, const Camera& camera, std::span<const CanvasDrawList> canvases) {
    CameraPass pass{.lens = LensOf(camera)};
    for (const std::shared_ptr<CommandBuffer>& buffer : camera.CommandBuffers()) {
        // Each buffer gets a runner of its own, so target ids taken in one cannot be drawn into
        // from the next.
        CommandRunner(frame, pass.lens).Run(*buffer);
    }

    const Frustum frustum = FrustumOf(camera);
    DrawSorter sorter(frame, pass.lens.view);
    for (const Ref<Renderer> renderer : Renderer::Enabled()) {
        if (camera.CullingMask().Contains(renderer->GetObject()->Layer())) {
            // The layer test comes first, so bounds are fetched only for renderers on a visible
            // layer.
            if (const Bounds bounds = renderer->GetBounds(); frustum.Touches(bounds)) {
                sorter.Add(*renderer, bounds);
            }
        }
    }
    for (const CanvasDrawList& canvas : canvases) {
        if (canvas.space == Space::World && camera.CullingMask().Contains(canvas.layer)) {
            sorter.Add(canvas);
        } else if (canvas.space == Space::Camera && canvas.camera.Get() == &camera) {
            pass.canvases.push_back(&canvas);
        }
    }

    // Each of these three steps appends to the frame's instances, and finishes before the next
    // begins. Interleaving them would break the unbroken runs that batches count on.
    pass.opaque = sorter.TakeOpaque();
    pass.outlines = OutlinesFor(frame, camera);
    pass.blended = sorter.TakeBlended();
    frame.cameras.push_back(std::move(pass));
}

void AddStack(RenderFrame& frame, Ref<Camera> base, std::span<const CanvasDrawList> canvases) {
    LayerMask seen;
    for (const Ref<Camera> camera : StackOf(base)) {
        AddCamera(frame, *camera, canvases);
        // The union over the stack: a light counts if at least one of its cameras sees the light's
        // layer.
        seen.bits |= camera->CullingMask().bits;
    }

    frame.clearColor = base->ClearColor();
    frame.lighting = Light::For(seen);
    // What an overlay lifts out of the scene still throws its shadow there.
    frame.shadows = CastShadows(frame.lighting, seen, FrustumOf(*base));
}

}  // namespace

RenderFrame BuildFrame(std::span<const CanvasDrawList> canvases) {
    // The tighter side decides: 2160 by 1920 fits 2 times across and once down, which gives a
    // scale of 1.
    const Vector2 fit = Vector2(Screen::Size()) / referenceScreen;
    RenderFrame frame{
        .size = Screen::Size(), .referenceScale = std::min(fit.x, fit.y), .seconds = Time::UnscaledNow()};

    // Without a base camera, the frame keeps its default lighting and clear colour, and the
    // overlay canvases are still added.
    if (const Ref<Camera> base = TopBaseCamera()) {
        AddStack(frame, base, canvases);
    }
    for (const CanvasDrawList& canvas : canvases) {
        if (canvas.space == Space::Overlay) {
            frame.overlays.push_back(&canvas);
        }
    }
    return frame;
}

}  // namespace Engine
