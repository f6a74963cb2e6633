#pragma once

#include <memory>
#include <vector>

#include "engine/render/MeshRenderer.h"
#include "presentation/motion/Bezier.h"
#include "presentation/motion/PolyPath.h"

namespace VantorGames {

/// Sweeps a 2D profile along the spline on its object into a mesh, which the mesh renderer there draws. The
/// profile lies in the plane of each frame along the spline: x along its right, y along its up. It builds
/// the mesh when it starts, and again every frame while `autoUpdate` is set.
class BezierLoft : public Engine::Component {
public:
    static void Describe(Engine::Type<BezierLoft>& type);

    /// Gives the mesh renderer the mesh, built anew.
    void Build();
    /// Builds the mesh into the one it made before, and returns it. A profile of fewer than two points
    /// changes nothing, and returns what there is, which may be none.
    Engine::Ref<Engine::Mesh> GenerateMesh();
    /// Whether the profile has more than one point.
    bool ValidateProfile() const { return profile.size() > 1; }

protected:
    void OnStart() override;

private:
    void OnLateFrame() override;

    /// The profile, or with `duplicationClose` the profile and a copy of it set off by `thickness` and run
    /// backwards, which close it into a band.
    std::vector<Engine::Vector2> WorkingProfile() const;
    Engine::Ref<Bezier> BezierOf();
    Engine::Ref<Engine::MeshRenderer> MeshRendererOf();

    std::vector<Engine::Vector2> profile{{0, 0}, {1, 1}};
    /// When given, its points' x and y replace `profile` for good at the next build.
    Engine::Ref<PolyPath> profilePath;
    float thickness = 0.1f;  ///< Of the band, in the spline's units.
    bool duplicationClose = false;
    /// Also joins the profile's last point to its first.
    bool close = false;
    /// Rings to a segment, at least 1.
    int subCount = 20;
    bool autoUpdate = false;
    Engine::Ref<Bezier> _bezier;                      ///< Found on its object when not given.
    Engine::Ref<Engine::MeshRenderer> _meshRenderer;  ///< Found on its object when not given.

    /// Made at the first build, and rebuilt in place after that. A copy of the loft makes its own.
    std::shared_ptr<Engine::Mesh> mesh;
};

}  // namespace VantorGames
