#include "presentation/motion/BezierLoft.h"

#include <algorithm>

#include "engine/content/Type.h"

using namespace Engine;

namespace VantorGames {
namespace {

/// A quarter turn anticlockwise.
Vector2 TurnedLeft(Vector2 vector) {
    return {-vector.y, vector.x};
}

/// The rings' vertices and texture coordinates, and the triangles that join each ring to the one before.
class RingBuilder {
public:
    RingBuilder(std::vector<Vector2> profile, bool isClosed)
        : profile(std::move(profile)), isClosed(isClosed) {}

    /// `v` runs along the spline.
    void AddRing(const Matrix4& frame, float v) {
        const size_t count = profile.size();
        const auto first = static_cast<uint32_t>(data.positions.size());
        // One vertex more than the profile has, which repeats the first for the texture's seam.
        for (size_t k = 0; k <= count; ++k) {
            const Vector2 point = profile[k % count];
            data.positions.emplace_back(frame * Vector4(point, 0, 1));
            data.uvs.emplace_back(static_cast<float>(k) / static_cast<float>(count), v, 0);
        }
        if (hasRing) {
            Join(first);
        }
        hasRing = true;
    }

    MeshData Take() {
        data.RecalculateNormals();
        data.RecalculateTangents();
        return std::move(data);
    }

private:
    void Join(uint32_t first) {
        const auto ring = static_cast<uint32_t>(profile.size() + 1);
        const uint32_t quads = static_cast<uint32_t>(profile.size()) - (isClosed ? 0 : 1);
        for (uint32_t q = 0; q < quads; ++q) {
            const uint32_t here = first + q;
            data.indices.insert(data.indices.end(), {here, here - ring, here - ring + 1});
            data.indices.insert(data.indices.end(), {here, here - ring + 1, here + 1});
        }
    }

    std::vector<Vector2> profile;
    bool isClosed;
    MeshData data;
    bool hasRing = false;
};

}  // namespace

void BezierLoft::Describe(Type<BezierLoft>& type) {
    type.Field("profile", &BezierLoft::profile);
    type.Field("profilePath", &BezierLoft::profilePath);
    type.Field("thickness", &BezierLoft::thickness);
    type.Field("duplicationClose", &BezierLoft::duplicationClose);
    type.Field("close", &BezierLoft::close);
    type.Field("subCount", &BezierLoft::subCount);
    type.Field("autoUpdate", &BezierLoft::autoUpdate);
    type.Field("bezier", &BezierLoft::_bezier);
    type.Field("meshRenderer", &BezierLoft::_meshRenderer);
    type.Operation("Build", &BezierLoft::Build);
}

void BezierLoft::Build() {
    MeshRendererOf()->SetMesh(GenerateMesh());
}

Ref<Mesh> BezierLoft::GenerateMesh() {
    if (profilePath) {
        profile.clear();
        for (const PolyPath::Point& point : profilePath->Points()) {
            profile.emplace_back(point.position);
        }
    }
    if (!ValidateProfile()) {
        return mesh;
    }

    const Ref<Bezier> bezier = BezierOf();
    const int pointCount = static_cast<int>(bezier->ControlPoints().size());
    // No rings to a segment would put every ring at 0/0, and a loop of one point would spread the texture
    // over no length at all.
    const int rings = std::max(subCount, 1);
    const float alongTotal = static_cast<float>(rings * std::max(pointCount - 1, 1));

    RingBuilder builder(WorkingProfile(), close);
    for (int i = 0; i < bezier->SegmentCount(); ++i) {
        // Only the segment before the last point adds the ring at its end: with a loop, the closing
        // segment stops short of the first ring.
        const int last = i == pointCount - 2 ? rings : rings - 1;
        for (int s = 0; s <= last; ++s) {
            Matrix4 frame;
            if (bezier->LocalEvaluate(i, static_cast<float>(s) / static_cast<float>(rings), frame)) {
                builder.AddRing(frame, static_cast<float>(s + i * rings) / alongTotal);
            }
        }
    }

    if (!mesh) {
        mesh = CreateAsset<Mesh>();
    }
    mesh->MarkDynamic();
    mesh->SetData(builder.Take());
    return mesh;
}

std::vector<Vector2> BezierLoft::WorkingProfile() const {
    if (!duplicationClose) {
        return profile;
    }

    const size_t count = profile.size();
    std::vector<Vector2> band(count * 2);
    for (size_t m = 0; m < count; ++m) {
        // The sides of the edges that meet at the point, not normalised, so a longer edge weighs more.
        Vector2 side(0);
        if (m + 1 < count) {
            side += TurnedLeft(profile[m + 1] - profile[m]);
        }
        if (m > 0) {
            side += TurnedLeft(profile[m] - profile[m - 1]);
        }
        band[m] = profile[m];
        band[count * 2 - 1 - m] = profile[m] + Normalized(side) * thickness;
    }
    return band;
}

void BezierLoft::OnStart() {
    Build();
}

void BezierLoft::OnLateFrame() {
    if (autoUpdate) {
        Build();
    }
}

Ref<Bezier> BezierLoft::BezierOf() {
    if (!_bezier) {
        _bezier = GetComponent<Bezier>();
    }
    return _bezier;
}

Ref<MeshRenderer> BezierLoft::MeshRendererOf() {
    if (!_meshRenderer) {
        _meshRenderer = GetComponent<MeshRenderer>();
    }
    return _meshRenderer;
}

}  // namespace VantorGames
