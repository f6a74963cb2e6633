#pragma once

#include <array>
#include <memory>

#include "engine/base/AnimationCurve.h"
#include "engine/base/Gradient.h"
#include "engine/base/Vector.h"
#include "engine/render/DrawQueue.h"

namespace Engine {

class Texture;
template <class T>
class Type;

/// One speck of a ParticleSystem. Its place is in the system's space, or in the world if the system is.
struct Particle {
    float LifeFraction() const { return age / lifetime; }

    Vector3 position;
    Vector3 velocity;
    Color color;
    float size = 0;
    float age = 0;
    float lifetime = 0;
    // Degrees, and degrees a second: about the line of sight, and head over heels.
    float roll = 0;
    float spin = 0;
    float flip = 0;
    float tumble = 0;
};

/// How the particles of a system are shown: as flat pictures, or in the world as copies of a mesh.
struct ParticleLook {
    enum class Facing {
        Camera,
        Motion,  ///< The camera too, with its top the way it moves.
        Ground,
    };

    static void Describe(Type<ParticleLook>& type);

    float SizeOf(const Particle& particle) const;
    Color ColorOf(const Particle& particle) const;
    /// The four corners of a picture, for a particle whose place, velocity and size are those in the world.
    std::array<LooseVertex, 4> Corners(const Particle& particle, const RenderView& view) const;
    Matrix4 MeshPlacement(const Particle& particle) const;

    std::shared_ptr<Texture> texture;  ///< None shows plain rectangles.
    std::shared_ptr<Mesh> mesh;
    Facing facing = Facing::Camera;
    float aspect = 1;  ///< Height over width.
    /// World units by which a picture is drawn nearer the camera, so as not to be cut by what it touches.
    float nearer = 0;
    // These multiply each particle's own, as its life runs from 0 to 1.
    AnimationCurve sizeOverLife;
    AnimationCurve alphaOverLife;
    Gradient colorOverLife;
};

}  // namespace Engine
