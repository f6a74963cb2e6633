/*
 * Emits, moves, ages and draws particles. UpdateAll steps the systems in one shared list, which
 * they join through EnsureListed when they play or emit, and leave once they are no longer busy.
 * Each step moves the old particles, adds those now due and asks for a redraw. Particles are
 * stored in the world or in the system's space, as isInWorldSpace says, and InWorld brings either
 * kind into the world for drawing. On a canvas a ParticleGraphic shows them, and Submit adds
 * nothing.
 */
#include "engine/render/effects/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Numbers.h"
#include "engine/base/Static.h"
#include "engine/content/Type.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"
#include "engine/render/effects/ParticleGraphic.h"
#include "engine/render/effects/Quads.h"
#include "engine/routines/Time.h"
#include "engine/ui/Canvas.h"

namespace Engine {
namespace {

Static<std::vector<Ref<ParticleSystem>>> busySystems;
// Seeds each system's own random source in OnWake.
Static<RandomSource> seeds;

}  // namespace

void ParticleSystem::Describe(Type<ParticleSystem>& type) {
    type.Base<Renderer>();
    type.Field("emission", &ParticleSystem::emission);
    type.Field("shape", &ParticleSystem::shape);
    type.Field("lifetime", &ParticleSystem::lifetime);
    type.Field("speed", &ParticleSystem::speed);
    type.Field("size", &ParticleSystem::size);
    type.Field("rotation", &ParticleSystem::rotation);
    type.Field("spin", &ParticleSystem::spin);
    type.Field("tumble", &ParticleSystem::tumble);
    type.Field("colors", &ParticleSystem::colors);
    type.Field("gravity", &ParticleSystem::gravity);
    type.Field("drag", &ParticleSystem::drag);
    type.Field("look", &ParticleSystem::look);
    type.Field("worldSpace", &ParticleSystem::isInWorldSpace);
    type.Field("scalingMode", &ParticleSystem::scalingMode);
    type.Field("playOnEnable", &ParticleSystem::playsOnEnable);
    type.Field("unscaledTime", &ParticleSystem::usesUnscaledTime);
    type.Field("maxParticles", &ParticleSystem::maxParticles);
    type.Operation("Play", &ParticleSystem::Play);
    type.Operation("Stop", &ParticleSystem::Stop);
    type.Operation("Clear", &ParticleSystem::Clear);
}

void ParticleSystem::UpdateAll() {
    // isListed must match membership of the list. It stays true while a system updates, so the
    // Emit in its Update does not lengthen the list that is being walked.
    std::erase_if(*busySystems, [](Ref<ParticleSystem> system) {
        if (system) {
            system->Update();
            system->isListed = system->IsBusy();
        }
        return !system || !system->isListed;
    });
}

void ParticleSystem::Play() {
    for (const Ref<ParticleSystem> system : GetComponentsInChildren<ParticleSystem>()) {
        system->PlayOwn();
    }
}

void ParticleSystem::Stop() {
    for (const Ref<ParticleSystem> system : GetComponentsInChildren<ParticleSystem>()) {
        // Live particles go on moving until their lifetimes end.
        system->isEmitting = false;
    }
}

void ParticleSystem::Clear() {
    for (const Ref<ParticleSystem> system : GetComponentsInChildren<ParticleSystem>()) {
        // Emission is left as it was, so a system that is playing fills up again.
        system->particles.clear();
        system->Redraw();
    }
}

bool ParticleSystem::IsPlaying() const {
    return std::ranges::any_of(GetComponentsInChildren<ParticleSystem>(), &ParticleSystem::IsBusy);
}

void ParticleSystem::Emit(const EmitParams& params, int count) {
    if (count <= 0 || !IsActiveAndEnabled()) {
        return;
    }

    const Space space = CurrentSpace();
    // Particles beyond the maximum are dropped, not saved for later.
    for (; count > 0 && std::ssize(particles) < maxParticles; --count) {
        const Particle particle = MakeParticle(params, space);
        // Written so that NaN is refused too. LifeFraction divides by the lifetime.
        if (!(particle.lifetime > 0)) {
            break;
        }
        // In world space the particle is converted once, at birth, and no longer follows the
        // system afterwards.
        particles.push_back(isInWorldSpace ? space.ToWorld(particle) : particle);
    }
    // Emit also works on a system that is not playing, whose particles still need UpdateAll to
    // move and age them.
    EnsureListed();
    Redraw();
}

std::vector<LooseVertex> ParticleSystem::Corners(const RenderView& view) const {
    const Space space = CurrentSpace();
    std::vector<LooseVertex> corners;
    corners.reserve(particles.size() * 4);
    for (const Particle& particle : particles) {
        std::ranges::copy(look.Corners(InWorld(particle, space), view), std::back_inserter(corners));
    }
    return corners;
}

Bounds ParticleSystem::GetBounds() const {
    if (particles.empty() || graphic) {
        return {};
    }

    const Space space = CurrentSpace();
    Vector3 low = InWorld(particles.front(), space).position;
    Vector3 high = low;
    for (const Particle& stored : particles) {
        const Particle particle = InWorld(stored, space);
        // Covers a picture at any roll: at size 2 and aspect 1 a corner is 1.41 from the centre,
        // and the reach is 2. A size curve may go below zero, hence the absolute value.
        const float reach = std::abs(look.SizeOf(particle)) * std::max(1.0f, look.aspect);
        low = glm::min(low, particle.position - reach);
        high = glm::max(high, particle.position + reach);
    }
    return {(low + high) / 2.0f, (high - low) / 2.0f};
}

void ParticleSystem::Submit(const RenderView& view, DrawQueue& queue) const {
    if (particles.empty() || graphic) {
        return;
    }
    if (!look.mesh) {
        SubmitQuads(Corners(view), SharedMaterial(), queue);
        return;
    }

    const Space space = CurrentSpace();
    const Material& shown = *(SharedMaterial() ? SharedMaterial() : Material::Default());
    for (const Particle& particle : particles) {
        queue.AddMesh(*look.mesh, shown, look.MeshPlacement(InWorld(particle, space)),
                      look.ColorOf(particle));
    }
}

void ParticleSystem::OnWake() {
    random = RandomSource(seeds->NextBits());

    if (GetRectTransform()) {
        // A copy of a live object has brought its graphic along.
        graphic = GetComponent<ParticleGraphic>();
        graphic = graphic ? graphic : GetObject()->AddComponent<ParticleGraphic>();
    } else if (look.texture) {
        // Starts from the present block, to keep the other properties in it. On a canvas the
        // texture goes with each polygon instead.
        MaterialPropertyBlock block = PropertyBlock();
        block.SetTexture(ShaderProperties::texture, look.texture);
        SetPropertyBlock(std::move(block));
    }
}

void ParticleSystem::OnEnable() {
    Renderer::OnEnable();
    if (playsOnEnable) {
        PlayOwn();
    }
}

void ParticleSystem::OnDisable() {
    Renderer::OnDisable();
    isEmitting = false;
    particles.clear();
    Redraw();
}

float ParticleSystem::Space::SizeScale() const {
    // A particle has a single size, so it takes the mean of two axes: scales of 2 and 4 give 3.
    // The z axis does not count.
    return (std::abs(scale.x) + std::abs(scale.y)) / 2;
}

Particle ParticleSystem::Space::ToWorld(Particle particle) const {
    particle.position = origin + rotation * (particle.position * scale);
    // A velocity is scaled and turned like a position, but not moved by the origin.
    particle.velocity = rotation * (particle.velocity * scale);
    particle.size *= SizeScale();
    return particle;
}

ParticleSystem::Space ParticleSystem::CurrentSpace() const {
    const Transform& transform = *GetTransform();
    // On a canvas, the canvas stands in for the world: its units, and its idea of down.
    const Ref<Canvas> canvas = graphic ? graphic->GetCanvas() : nullptr;
    const Vector3 unit = canvas ? canvas->GetTransform()->WorldScale() : Vector3(1);

    Space space{transform.Position(), transform.Rotation(), transform.WorldScale()};
    space.down = canvas ? -canvas->GetTransform()->Up() : -Direction::up;
    if (scalingMode == ParticleScalingMode::Local) {
        // Leaves out the scale of the parents, except for the canvas's unit.
        space.scale = transform.LocalScale() * unit;
    } else if (scalingMode == ParticleScalingMode::Shape) {
        // Here the object's scale only spreads the places of birth; sizes and speeds keep the
        // unit. With a world scale of 3 and a unit of 0.5, shapeScale is 6, which ToWorld brings
        // back to 3. The lower limit avoids dividing by zero.
        space.shapeScale = space.scale / glm::max(unit, 1e-6f);
        space.scale = unit;
    }
    return space;
}

Particle ParticleSystem::InWorld(const Particle& particle, const Space& space) const {
    return isInWorldSpace ? particle : space.ToWorld(particle);
}

Particle ParticleSystem::MakeParticle(const EmitParams& params, const Space& space) {
    // The count runs on between calls, so that a circle continues its golden-angle steps instead
    // of starting over.
    const Ray start = shape.Draw(random, static_cast<bool>(graphic), madeCount++);
    const Color color =
        colors.empty() ? Color::White() : colors[random.Range(0, static_cast<int>(colors.size()))];
    const float tumbling = tumble.Draw(random);
    // Only a drawn origin is spread by shapeScale; a given position is taken as it is. The
    // arguments of value_or are evaluated even when a value is given, so giving one does not shift
    // the random numbers of later particles.
    return {.position = params.position.value_or(start.origin * space.shapeScale),
            .velocity = params.velocity.value_or(start.direction * speed.Draw(random)),
            .color = params.color.value_or(color),
            .size = params.size.value_or(size.Draw(random)),
            .lifetime = params.lifetime.value_or(lifetime.Draw(random)),
            .roll = rotation.Draw(random),
            .spin = spin.Draw(random),
            .flip = tumbling != 0 ? random.Range(0.0f, 360.0f) : 0,
            .tumble = tumbling};
}

void ParticleSystem::PlayOwn() {
    // Playing again leaves a running loop alone, but starts a single run over from time 0.
    if (IsActiveAndEnabled() && !(isEmitting && emission.loops)) {
        isEmitting = true;
        playTime = 0;
        EnsureListed();
    }
}

void ParticleSystem::EnsureListed() {
    if (!std::exchange(isListed, true)) {
        busySystems->emplace_back(this);
    }
}

void ParticleSystem::Update() {
    const float seconds = usesUnscaledTime ? Time::UnscaledDelta() : Time::Delta();
    // Moving comes before emitting, so that new particles are first shown where they were born, at
    // age 0.
    Move(seconds);

    if (isEmitting) {
        // Taken before playTime advances. At a rate of 10, going from 0.25 to 0.35 seconds raises
        // the total from 2 to 3, so one particle is emitted.
        const double emitted = emission.CountBefore(playTime);
        playTime += seconds;
        Emit({}, RoundToInt(emission.CountBefore(playTime) - emitted));
        // Checked after Emit, so that what falls due in the last step still comes out.
        isEmitting = !emission.IsOverAt(playTime);
    }
    Redraw();
}

void ParticleSystem::Move(float seconds) {
    const Space space = CurrentSpace();
    // Gravity has to be in the space the particles are stored in. World velocities were scaled at
    // birth, so the pull is scaled alike; for the others ToWorld will scale and turn it later, so
    // here it is only turned back.
    const Vector3 down =
        isInWorldSpace ? space.down * space.SizeScale() : glm::inverse(space.rotation) * space.down;
    const Vector3 pull = down * gravity * seconds;
    // The exponential makes two half steps keep just as much speed as one whole step.
    const float kept = std::exp(-drag * seconds);

    for (Particle& particle : particles) {
        // The mean of the two velocities keeps the path all but the same at any frame rate.
        const Vector3 velocity = particle.velocity * kept + pull;
        particle.position += (particle.velocity + velocity) * (seconds / 2);
        particle.velocity = velocity;
        particle.roll += particle.spin * seconds;
        particle.flip += particle.tumble * seconds;
        particle.age += seconds;
    }
    // Removing them at their full lifetime keeps LifeFraction below 1 for all that are left to
    // draw.
    std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

void ParticleSystem::Redraw() {
    // Only the canvas mesh has to be told of changes; Submit reads the particles anew each time.
    if (graphic) {
        graphic->SetMeshDirty();
    }
}

}  // namespace Engine
