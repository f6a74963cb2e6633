/*
 * Plays four particle effects in turn before a fixed camera and checks that each is seen and has
 * stopped by its deadline, and that the bare background is left at the end. Visibility is judged
 * by counting pixels that differ from the clear colour, so the camera's colour and the one given
 * to the counter must stay equal.
 */
#include "engine/content/Instantiate.h"
#include "engine/render/effects/ParticleSystem.h"
#include "support/DrawnGame.h"

using namespace Engine;

namespace {

int CountPixelsOtherThan(const Bitmap& picture, Vector2Int size, std::string_view color) {
    // One pixel in 36 is looked at: 360 x 640 gives 60 x 107 = 6420 samples, and the limits in the
    // test count samples, not pixels.
    constexpr int stride = 6;
    int count = 0;
    for (int y = 0; y < size.y; y += stride) {
        for (int x = 0; x < size.x; x += stride) {
            count += !Shows(picture, {x, y}, color);
        }
    }
    return count;
}

TEST(EffectTemplates, AreSeenAndThenLeaveNothingBehind) {
    const Vector2Int size{360, 640};
    DrawnGame game(size);
    game.Spawn(R"(
        position: [0, 18.1, -8.45]
        rotation: [65, 0, 0]
        components: [{Camera: {main: true, orthographic: true, orthographicSize: 4, clearColor: "#B9B4A6"}}])");
    const auto canvas = game.Spawn("{rect: {}, components: [Canvas, CanvasScaler]}");

    for (const std::string name : {"fx/explosion", "fx/dust", "fx/stars", "fx/confetti"}) {
        const bool isPaper = name == "fx/confetti";
        const auto effect =
            Instantiate(Content::Load<SceneObject>(name), {.parent = isPaper ? canvas : nullptr});
        game.Step();
        effect->GetComponent<ParticleSystem>()->Play();

        for (int look = 0; look < 3; ++look) {
            game.Wait(isPaper ? 0.5f : 0.1f);
            EXPECT_GT(CountPixelsOtherThan(game.Look(), size, "#B9B4A6"), 20) << name << ", look " << look;
        }

        // Pools take an effect in the world back after a second.
        game.Wait(isPaper ? 2 : 0.65f);
        EXPECT_FALSE(effect->GetComponent<ParticleSystem>()->IsPlaying()) << name;
    }
    EXPECT_EQ(CountPixelsOtherThan(game.Look(), size, "#B9B4A6"), 0);
}

}  // namespace
