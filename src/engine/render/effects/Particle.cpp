/*
 * Works out what a particle looks like at its present age: its size and colour, and then either
 * the four corners of a picture or the placement of a mesh. Nothing is stored here; it all follows
 * from the particle, the look and, for pictures, the view.
 */
#include "engine/render/effects/Particle.h"

#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/base/Numbers.h"
#include "engine/content/Type.h"
#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"

namespace Engine {
namespace {

/// How bright a tumbling picture is when seen edge on. The glint is what makes paper flutter.
constexpr float edgeOnBrightness = 0.7f;

float FactorOf(const AnimationCurve& curve, const Particle& particle) {
    // An empty curve leaves the particle's own value as it is. The fraction divides by the
    // lifetime, which must be above 0.
    return curve.IsEmpty() ? 1 : curve.Evaluate(particle.LifeFraction());
}

}  // namespace

void ParticleLook::Describe(Type<ParticleLook>& type) {
    type.Field("texture", &ParticleLook::texture);
    type.Field("mesh", &ParticleLook::mesh);
    type.Field("facing", &ParticleLook::facing);
    type.Field("aspect", &ParticleLook::aspect);
    type.Field("nearer", &ParticleLook::nearer);
    type.Field("sizeOverLife", &ParticleLook::sizeOverLife);
    type.Field("alphaOverLife", &ParticleLook::alphaOverLife);
    type.Field("colorOverLife", &ParticleLook::colorOverLife);
}

float ParticleLook::SizeOf(const Particle& particle) const {
    return particle.size * FactorOf(sizeOverLife, particle);
}

Color ParticleLook::ColorOf(const Particle& particle) const {
    const Color color = particle.color * colorOverLife.Evaluate(particle.LifeFraction());
    return color.WithAlpha(Clamp01(color.a * FactorOf(alphaOverLife, particle)));
}

std::array<LooseVertex, 4> ParticleLook::Corners(const Particle& particle, const RenderView& view) const {
    const Vector3 right = facing == Facing::Ground ? Direction::right : view.right;
    const Vector3 up = facing == Facing::Ground ? Direction::forward : view.up;
    // Motion ignores the particle's own roll. One that moves along `right` gets -90 degrees, which
    // turns the top of the picture to the right.
    const float roll = facing == Facing::Motion
                           ? std::atan2(-glm::dot(particle.velocity, right), glm::dot(particle.velocity, up))
                           : glm::radians(particle.roll);
    const float faceOn = std::cos(glm::radians(particle.flip));

    const float half = SizeOf(particle) / 2;
    const Vector3 across = (right * std::cos(roll) + up * std::sin(roll)) * half;
    // Flipping only shortens the height: to half at 60 degrees, to nothing at 90, and beyond that
    // the picture is upside down.
    const Vector3 along = (up * std::cos(roll) - right * std::sin(roll)) * half * aspect * faceOn;
    const Vector3 center = particle.position - view.forward * nearer;

    const Color lit = ColorOf(particle);
    // At a flip of 60 degrees the brightness is 0.85, halfway from 0.7 to 1. The alpha is put
    // back, so that only the colour dims.
    const Color color = (lit * Lerp(edgeOnBrightness, 1, std::abs(faceOn))).WithAlpha(lit.a);
    return {{{center - across - along, {0, 0}, color},
             {center - across + along, {0, 1}, color},
             {center + across + along, {1, 1}, color},
             {center + across - along, {1, 0}, color}}};
}

Matrix4 ParticleLook::MeshPlacement(const Particle& particle) const {
    const Matrix4 turned = glm::mat4_cast(FromEuler({particle.flip, particle.roll, 0}));
    // Applies to the mesh from right to left: size, then turn, then place.
    return glm::scale(glm::translate(Matrix4(1), particle.position) * turned, Vector3(SizeOf(particle)));
}

}  // namespace Engine
