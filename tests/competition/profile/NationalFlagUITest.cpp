/*
 * Checks that the flag view follows the stored country code, and that a flag's picture file is
 * read at drawing time and not before. The first test compares sprites in the real table, without
 * drawing. The second writes a table of its own with one broken picture, uses the logged error to
 * tell when the file is read, and then checks the pixels of a good one.
 */
#include "competition/profile/NationalFlagUI.h"

#include <gtest/gtest.h>

#include "competition/CompetitionGame.h"
#include "competition/profile/NationalFlagManagerSO.h"
#include "core/RegisterTypes.h"
#include "engine/ui/Image.h"
#include "support/DrawnGame.h"
#include "support/LogWatch.h"

using namespace Engine;

namespace {

/// A table of two flags, one of them a picture that cannot be read, and a flag shown in the middle of the
/// screen at the pictures' own size.
void WriteFlags(TestGame& game) {
    // Plain text under a picture's name makes the read fail, so the moment of reading shows in the
    // log.
    game.Write("art/flags/xx.png", "not a picture");
    game.Write("assets/test/country.yaml", "PPrefStringVariable: {key: testCountry}");
    // The table has no entry for US, so a code that it lacks would find no fallback here. Only
    // xx.png is written by the test; fr.png has to come from the package's content.
    game.Write("assets/test/flags.yaml", R"(
        NationalFlagManagerSO:
          playerCountryCode: test/country
          countryInfoDictionary: {"XX": {nationalFlag: art/flags/xx.png}, "FR": {nationalFlag: art/flags/fr.png}}
    )");
}

constexpr std::string_view flagOnScreen = R"(
    rect: stretch
    components: [Canvas]
    children:
      - name: Flag
        rect: {size: [320, 240]}
        components: [Image, NationalFlagUI: {nationalFlagManagerSO: test/flags, nationalFlagImage: .}]
)";

Ref<NationalFlagManagerSO> Flags() {
    return Content::Load<NationalFlagManagerSO>("test/flags");
}

}  // namespace

TEST(NationalFlagUI, FollowsTheStoredCode) {
    CompetitionGame game;
    const Ref<Image> flag = game.Spawn<Image>(R"(
        rect: {size: [96, 72]}
        components: [Image, NationalFlagUI: {nationalFlagManagerSO: profile/flags, nationalFlagImage: .}]
    )");
    const Ref<NationalFlagManagerSO> flags = Content::Load<NationalFlagManagerSO>("profile/flags");
    EXPECT_EQ(flag->GetSprite(), flags->GetNationalFlag("US"));

    const struct {
        const char* code;
        const char* shown;
    } cases[] = {{"FR", "FR"}, {"JP", "JP"}, {"XK", "US"}, {"DE", "DE"}};
    // No frame is stepped between the change and the check, so the view must react within
    // SetValue. XK follows JP to show that an unknown code brings up US and does not leave the
    // last flag standing.
    for (const auto& [code, shown] : cases) {
        flags->PlayerCountryCode()->SetValue(code);
        EXPECT_EQ(flag->GetSprite(), flags->GetNationalFlag(shown)) << code;
    }

    DestroyNow(flag->GetObject());
    // The view is already destroyed here, so a handler that it had left on the variable would run
    // on a dead object.
    flags->PlayerCountryCode()->SetValue("IT");
}

TEST(NationalFlagUI, ReadsAFlagsPictureOnlyWhenItIsDrawn) {
    DrawnGame game({540, 960}, [](TypeRegistry& types) {
        Core::RegisterTypes(types);
        Competition::RegisterTypes(types);
    });
    WriteFlags(game);
    Flags()->PlayerCountryCode()->SetValue("XX");

    // Looking the flags up, drawing one and showing it read none of them.
    EXPECT_TRUE(Flags()->GetNationalFlag("XX"));
    EXPECT_TRUE(Flags()->GetRandomCountryInfo());
    game.Spawn(flagOnScreen);
    game.Step(3);
    EXPECT_TRUE(LogWatch::TakeErrors().empty());

    // Look draws the screen, which is the first time that the sprite's picture is needed.
    game.Look();
    EXPECT_TRUE(LogWatch::TakeError("Cannot read the picture"));

    Flags()->PlayerCountryCode()->SetValue("FR");
    const Bitmap picture = game.Look();
    // The flag is 320 wide and centred on a screen 540 wide, so it spans x from 110 to 430. Each
    // stripe is about 107 wide, which puts 170, 270 and 370 well inside the blue, the white and
    // the red.
    const Color left = picture.At({170, 480});
    const Color middle = picture.At({270, 480});
    const Color right = picture.At({370, 480});
    EXPECT_GT(left.b, left.r + 0.3f);
    // White sums to 3 over the three channels, and 2.7 leaves some room for the picture's exact
    // shade.
    EXPECT_GT(middle.r + middle.g + middle.b, 2.7f);
    EXPECT_GT(right.r, right.b + 0.3f);
}
