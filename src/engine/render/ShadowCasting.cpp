#include "engine/render/ShadowCasting.h"

#include "engine/base/Numbers.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Transform.h"

namespace Engine {
namespace {

constexpr float lowestSun = 0.3f;       // The sine of its height: a lower one would smear shadows for ever.
constexpr float fadingHeight = 12;      // A shadow is gone when its caster has climbed this far.
constexpr float blurPerHeight = 0.02f;  // How much softer it gets on the way.
constexpr float takeOff = 0.4f;         // The climb over which it appears on standing things.

Vector2 FromAbove(Vector3 vector) {
    return {vector.x, vector.z};
}

/// The direction, seen from above, of the box's longest edge.
Vector2 MainAxis(const Matrix4& box) {
    Vector2 longest(1e-4f, 0);
    for (int axis = 0; axis < 3; ++axis) {
        const Vector2 edge = FromAbove(box[axis]);
        longest = SquaredLength(edge) > SquaredLength(longest) ? edge : longest;
    }
    return glm::normalize(longest);
}

/// `clearance` is the height of the whole caster's lowest point, so that no part of it shades another.
ShadowBlob BlobOf(const Matrix4& box, bool isRound, float clearance, const Lighting& lighting,
                  Vector2 slant) {
    const Vector2 axis = MainAxis(box);
    const glm::mat2 toOwn(axis.x, -axis.y, axis.y, axis.x);
    Vector2 halfSize;
    float halfHeight = 0;
    for (int edge = 0; edge < 3; ++edge) {
        halfSize += glm::abs(toOwn * FromAbove(box[edge]));
        halfHeight += std::abs(box[edge].y);
    }

    const float climb = std::max(clearance - lighting.floorHeight, 0.0f);
    const float softness = std::max(lighting.shadowSoftness, 0.01f) + climb * blurPerHeight;
    const float thinnest = std::min(halfSize.x, halfSize.y);
    // What is thinner than the blur lets light past on both sides, and what shrinks away takes its shadow
    // along.
    const float darkness = Clamp01(1 - climb / fadingHeight) * Clamp01(2 * thinnest / softness);
    return {
        .center = FromAbove(box[3]) + slant * box[3].y,
        .axis = axis,
        .halfSize = halfSize,
        .halfDrag = toOwn * slant * halfHeight,
        .cornerRadius = thinnest * (isRound ? 1 : 0.3f),
        .softness = softness,
        .onFloor = darkness,
        .onStanding = darkness * Clamp01((clearance - lighting.flightHeight) / takeOff),
    };
}

void AddIfSeen(Shadows& shadows, const ShadowBlob& blob, const Lighting& lighting, const Frustum& frustum) {
    const float reach = glm::length(blob.halfSize + glm::abs(blob.halfDrag)) + 2 * blob.softness;
    const float spread = reach + glm::length(shadows.slant) * std::abs(lighting.flightHeight);
    const Bounds shaded{{blob.center.x, lighting.floorHeight, blob.center.y},
                        {spread, std::abs(lighting.flightHeight - lighting.floorHeight), spread}};
    if (!(blob.onFloor > 0) || !frustum.Touches(shaded)) {
        return;
    }

    const Rect own{blob.center - reach, blob.center + reach};
    const Rect others = shadows.blobs.empty() ? own : shadows.area;
    shadows.area = {glm::min(own.min, others.min), glm::max(own.max, others.max)};
    shadows.blobs.push_back(blob);
}

}  // namespace

Shadows CastShadows(const Lighting& lighting, LayerMask layers, const Frustum& frustum) {
    Shadows shadows{.slant = FromAbove(lighting.direction) / std::max(-lighting.direction.y, lowestSun)};
    for (const Ref<Renderer> renderer : Renderer::Enabled()) {
        const Ref<MeshRenderer> caster = renderer.As<MeshRenderer>();
        if (!caster || !caster->CastsShadow() || !caster->GetMesh() ||
            !layers.Contains(caster->GetObject()->Layer())) {
            continue;
        }

        const Matrix4& localToWorld = caster->GetTransform()->LocalToWorld();
        const float clearance = caster->GetBounds().Min().y;
        for (const auto& [placement, isRound] : caster->GetMesh()->ShadowBoxes()) {
            const ShadowBlob blob =
                BlobOf(localToWorld * placement, isRound, clearance, lighting, shadows.slant);
            AddIfSeen(shadows, blob, lighting, frustum);
        }
    }
    return shadows;
}

}  // namespace Engine
