/*
 * Spawns particle systems and lines from YAML, steps the game by sixteenths of a second and
 * compares the particles, or what would be drawn, with values worked out by hand. Submitted takes
 * the place of the draw queue: building one makes the renderer submit at that moment, so a new one
 * is needed after a change. Vertices 0 and 2 of a particle's quad are opposite corners, and their
 * distance along x gives the drawn size.
 */
#include <gmock/gmock.h>

#include "engine/base/Numbers.h"
#include "engine/content/Instantiate.h"
#include "engine/render/Material.h"
#include "engine/render/effects/LineRenderer.h"
#include "engine/render/effects/ParticleGraphic.h"
#include "engine/render/effects/ParticleSystem.h"
#include "engine/tween/MaterialTweens.h"
#include "support/TestGame.h"

using namespace Engine;

namespace {

/// Keeps what a renderer hands over for a view along z.
struct Submitted : DrawQueue {
    // Submitting from the constructor works because the lists and the count are initialized before
    // its body runs.
    explicit Submitted(const Renderer& renderer) { renderer.Submit({}, *this); }

    void AddMesh(const Mesh&, const Material&, const Matrix4& placement, Color) override {
        meshes.push_back(placement);
    }
    void AddTriangles(std::span<const LooseVertex> added, std::span<const uint32_t>,
                      const Material&) override {
        // The span is only lent, so its vertices are copied. A second call replaces those of the
        // first.
        vertices.assign(added.begin(), added.end());
        ++calls;
    }

    std::vector<LooseVertex> vertices;
    std::vector<Matrix4> meshes;
    int calls = 0;
};

MATCHER_P(IsNear, expected, "") {
    return glm::distance(arg, expected) < 0.01f;
}

class EffectsTest : public testing::Test {
protected:
    // The object text is pasted in front of the components key, so it must end with a comma unless
    // it is empty.
    Ref<ParticleSystem> Spawn(const std::string& fields, const std::string& object = "") {
        return game.Spawn<ParticleSystem>("{" + object + "components: [{ParticleSystem: {" + fields + "}}]}");
    }

    /// Frames of a sixteenth of a second add up without rounding.
    void Play(float seconds) { game.Step(RoundToInt(seconds * 16), 1.0f / 16); }

    TestGame game;
};

TEST_F(EffectsTest, ParticlesAreEmittedOnSchedule) {
    // Two rows worked out: a rate of 100 after a delay of 0.5 has 1.5 of the 2 seconds left, which
    // makes 150; a burst of 3 that loops every 0.5 seconds fires at 0, 0.5 and 1, which makes 9.
    const struct {
        const char* fields;
        float seconds;
        size_t expected;
    } cases[] = {
        {"emission: {bursts: [5, {time: 1, count: 2}]}", 0.5f, 5},
        {"emission: {bursts: [5, {time: 1, count: 2}]}", 3, 7},
        {"emission: {delay: 1, bursts: [5]}", 0.75f, 0},
        {"emission: {rate: 10, duration: 2}", 3, 20},
        {"emission: {rate: 100, delay: 0.5, loop: true}", 2, 150},
        {"emission: {bursts: [3], duration: 0.5, loop: true}", 1.25f, 9},
        {"emission: {bursts: [50]}, maxParticles: 8", 1, 8},
    };
    for (const auto& [fields, seconds, expected] : cases) {
        // A lifetime of 9 outlasts the longest run, so no particle dies and the count equals what
        // was emitted.
        const auto system = Spawn(fmt::format("{}, lifetime: 9, playOnEnable: true", fields));
        Play(seconds);
        EXPECT_EQ(system->Particles().size(), expected) << fields;
    }
}

TEST_F(EffectsTest, PlayStopAndClearReachTheSystemsBelow) {
    const auto root = Spawn(
        "",
        "children: [{name: Child, components: [{ParticleSystem: {emission: {rate: 16, loop: true}}}]}], ");
    const auto child = root->GetObject()->Child(0)->GetComponent<ParticleSystem>();
    Random::Seed(3);
    EXPECT_FALSE(root->IsPlaying());

    root->Play();
    Play(0.5f);
    root->Stop();
    Play(0.25f);
    // 16 a second for half a second makes 8; the quarter second after Stop() adds none.
    EXPECT_EQ(child->Particles().size(), 8u);
    // Stop() ends the emission only. The system counts as playing until the particles already out
    // have died.
    EXPECT_TRUE(root->IsPlaying());
    Play(1);
    EXPECT_FALSE(root->IsPlaying());

    root->Play();
    Play(0.5f);
    root->Clear();
    Play(0.125f);
    // Clear() removes the particles but lets the emission go on: 16 a second for an eighth of a
    // second makes 2.
    EXPECT_EQ(child->Particles().size(), 2u);
    root->GetObject()->SetActive(false);
    root->GetObject()->SetActive(true);
    EXPECT_FALSE(root->IsPlaying());

    root->Play();
    DestroyNow(root->GetObject());
    Play(0.125f);
    // The first value after Seed(3) is still unused, so none of the playing above drew from the
    // shared generator.
    EXPECT_EQ(Random::Value(), RandomSource(3).Value());
}

TEST_F(EffectsTest, ParticlesFallDownInEitherSpaceAndOnlyLocalOnesFollowTheirSystem) {
    for (const bool isInWorld : {false, true}) {
        const auto system =
            Spawn(fmt::format("gravity: 2, worldSpace: {}", isInWorld), "rotation: [0, 0, 90], scale: 2, ");
        system->Emit(
            {.position = Vector3(1, 0, 0), .velocity = Vector3(0, 0, 3), .size = 0.5f, .lifetime = 2});
        system->GetTransform()->SetPosition({10, 0, 0});
        Play(1);

        const Bounds bounds = system->GetBounds();
        // Scale 2 and the quarter turn take (1, 0, 0) to (0, 2, 0), and the speed of 3 along z to
        // 6. Gravity is scaled too, to 4, and in one second lowers the particle by 4 / 2 = 2 along
        // the world's y, whatever the rotation. Simple Euler steps would miss that by 0.125. Only
        // the local particle takes part in the later move to x = 10.
        EXPECT_THAT(bounds.center, IsNear(Vector3(isInWorld ? 0 : 10, 0, 6))) << isInWorld;
        EXPECT_THAT(Submitted(*system).vertices.at(2).position - bounds.center,
                    IsNear(Vector3(0.5f, 0.5f, 0)));
    }
}

TEST_F(EffectsTest, ScalingModeChoosesWhatAParentsScaleDoes) {
    const auto system = Spawn("shape: {kind: Circle, radius: 1}", "scale: 2, ");
    system->GetObject()->SetParent(game.Spawn("scale: 3"), Keep::LocalPlacement);
    // The system's own scale is 2 and its parent's is 3. Hierarchy applies 2 * 3 to radius and
    // size, Local applies just the 2, and Shape applies 6 to the radius but leaves the particle at
    // its size of 1.
    const struct {
        ParticleScalingMode mode;
        float radius, size;
    } cases[] = {{ParticleScalingMode::Hierarchy, 6, 6},
                 {ParticleScalingMode::Local, 2, 2},
                 {ParticleScalingMode::Shape, 6, 1}};
    for (const auto& [mode, radius, size] : cases) {
        system->SetScalingMode(mode);
        system->Clear();
        system->Emit();
        const auto corners = Submitted(*system).vertices;
        // With a single particle the center of the bounds is its position, and the length of that
        // is the radius.
        EXPECT_NEAR(glm::length(system->GetBounds().center), radius, 0.001f) << NameOf(mode);
        EXPECT_NEAR(corners[2].position.x - corners[0].position.x, size, 0.001f) << NameOf(mode);
    }
}

TEST_F(EffectsTest, ParticlesKeepToTheirRangesAndChangeOverTheirLives) {
    const auto system =
        Spawn(R"(shape: {kind: Cone, angle: 30}, speed: [2, 3], colors: ['#FF0000', '#0000FF'],
        look: {sizeOverLife: [[0, 1], [1, 5]], alphaOverLife: [[0, 1], [1, 0]]})");
    system->Emit({}, 100);
    Play(0.5f);
    for (const Particle& particle : system->Particles()) {
        EXPECT_NEAR(glm::length(particle.velocity), 2.5f, 0.501f);
        // 0.866 is the cosine of 30 degrees: the angle is measured from the cone's axis, y, to its
        // side.
        EXPECT_GT(Normalized(particle.velocity).y, 0.866f);
    }
    // A particle takes one of the two colors and not a mix, so about half of the 100 are pure red.
    // Their alpha is still 1 here, as the fade is applied to the drawn vertices.
    EXPECT_NEAR(std::ranges::count(system->Particles(), Color{1, 0, 0, 1}, &Particle::color), 50, 20);

    const Submitted drawn(*system);
    EXPECT_EQ(drawn.calls, 1);
    ASSERT_EQ(drawn.vertices.size(), 400u);
    // Halfway through life the size is 1 + (5 - 1) / 2 = 3, and the alpha below is 0.5.
    EXPECT_NEAR(drawn.vertices[2].position.x - drawn.vertices[0].position.x, 3, 0.001f);
    EXPECT_EQ(drawn.vertices[0].color.a, 0.5f);
}

TEST_F(EffectsTest, ACircleOfParticlesHasNoHeavySide) {
    const auto system = Spawn("shape: {kind: Circle, radius: 1}");
    for (int burst = 0; burst < 5; ++burst) {
        system->Clear();
        system->Emit({}, 8);
        Vector3 sum(0);
        for (const Particle& particle : system->Particles()) {
            EXPECT_NEAR(particle.position.y, 0, 0.001f);
            sum += particle.position;
        }
        // Eight independent random directions would typically add up to a length of nearly 3, so
        // staying below 1 in five bursts needs particles spread around the circle.
        EXPECT_LT(glm::length(sum), 1) << burst;
    }
}

TEST_F(EffectsTest, ParticlesMayBeMeshes) {
    const auto system = Spawn("size: 3, look: {mesh: {Mesh: {}}}");
    system->Emit({.position = Vector3(5, 0, 0)}, 2);
    const Submitted drawn(*system);
    ASSERT_EQ(drawn.meshes.size(), 2u);
    // The mesh is scaled by the size and then moved: 1 * 3 + 5 = 8.
    EXPECT_EQ(drawn.meshes[0] * Vector4(1, 0, 0, 1), Vector4(8, 0, 0, 1));
}

TEST_F(EffectsTest, ParticlesOnACanvasAreItsGraphicAndInItsUnits) {
    const auto system = game.Spawn<ParticleSystem>(R"(
        rect: {}
        components: [Canvas, CanvasScaler]
        children:
          - name: Paper
            components: [{ParticleSystem: {size: 20, gravity: 200, lifetime: 2, worldSpace: true}}])");
    // The YAML lists no ParticleGraphic; on a canvas the system brings its own.
    const auto graphic = system->GetComponent<ParticleGraphic>();
    game.Step();
    system->Emit();
    EXPECT_THAT(graphic->GetMesh().GetBounds().Size(), IsNear(Vector2(20)));
    Play(1);
    // The first corner starts at (-10, -10) and falls 200 / 2 = 100 units in one second.
    EXPECT_THAT(graphic->GetMesh().Vertices()[0].position, IsNear(Vector2(-10, -110)));
    EXPECT_FALSE(graphic->IsRaycastTarget());
    // The graphic does the drawing, so submitting the system as well would show its particles
    // twice.
    EXPECT_EQ(Submitted(*system).calls, 0);
    // The copy must not end up with a second graphic beside the copied one.
    EXPECT_EQ(Instantiate(system)->GetComponents<ParticleGraphic>().size(), 1u);

    Play(1);
    EXPECT_TRUE(graphic->GetMesh().IsEmpty());
}

TEST_F(EffectsTest, LineKeepsItsWidthAroundCorners) {
    const auto line = game.Spawn<LineRenderer>(R"(
        position: [10, 0, 0]
        components:
          - LineRenderer: {width: 2, worldSpace: false, positions: [[0, 0, 0], [4, 0, 0], [4, 0, 0], [4, 4, 0]]})");
    const auto corners = Submitted(*line).vertices;
    // The repeated point adds no segment, which leaves two segments of 4 vertices.
    ASSERT_EQ(corners.size(), 8u);
    EXPECT_THAT(corners[0].position, IsNear(Vector3(10, -1, 0)));
    // The corner at x = 14 is mitred: its vertices lie 1 away along both axes, at (15, -1) and
    // (13, 1), so both segments stay 2 wide up to the bend.
    EXPECT_THAT(corners[4].position, IsNear(Vector3(15, -1, 0)));
    EXPECT_THAT(corners[5].position, IsNear(Vector3(13, 1, 0)));

    line->SetLoop(true);
    // Closing the loop adds a third segment, from the last point back to the first.
    EXPECT_EQ(Submitted(*line).vertices.size(), 12u);
    line->SetPositions({});
    EXPECT_EQ(Submitted(*line).calls, 0);
}

TEST_F(EffectsTest, MaterialFadeLeavesTheHueAlone) {
    const auto material = CreateAsset<Material>();
    material->SetColor({1, 0, 0, 1});
    Tweens::MaterialFade(material, 0.25f, 0.5f);
    Play(0.5f);
    EXPECT_EQ(material->GetColor(), (Color{1, 0, 0, 0.25f}));
}

}  // namespace
