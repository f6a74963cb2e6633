/*
 * Checks that a tutorial text box fades its canvas group over game time, and that it shows its
 * translated term until it is given other words.
 */
#include "puzzle/tutorials/FTUETextBox.h"

#include <gtest/gtest.h>

#include "engine/text/TextGraphic.h"
#include "engine/ui/CanvasGroup.h"
#include "puzzle/PuzzleGame.h"

using namespace Engine;

namespace {

class FTUETextBoxTest : public testing::Test {
protected:
    Ref<FTUETextBox> Spawn(std::string_view term = "") {
        // fmt reads the doubled braces as single ones; only the plain pair takes the term.
        return game.Spawn<FTUETextBox>(fmt::format(R"(
            rect: stretch
            components: [Canvas, CanvasGroup, FTUETextBox: {{canvasGroup: ., text: Words, term: "{}"}}]
            children:
              - {{name: Words, rect: stretch, components: [Text: Hello]}})",
                                                   term));
    }

    PuzzleGame game;
};

}  // namespace

TEST_F(FTUETextBoxTest, FadesOverGameTimeAndAFadeAtOnceStopsTheOneUnderWay) {
    const Ref<FTUETextBox> box = Spawn();
    // A fade of zero seconds applies at once, without a game step.
    box->Fade(0, 0);
    EXPECT_EQ(box->CanvasGroup()->Alpha(), 0);

    box->Fade(1, 0.5f);
    game.Wait(0.25f);
    EXPECT_GT(box->CanvasGroup()->Alpha(), 0);
    EXPECT_LT(box->CanvasGroup()->Alpha(), 1);

    box->Fade(0, 0);
    // Longer than the 0.25 seconds the first fade had left: had it survived, the alpha would be
    // back at 1.
    game.Wait(1);
    EXPECT_EQ(box->CanvasGroup()->Alpha(), 0);

    box->Fade(1, 0.5f);
    game.Wait(0.6f);
    EXPECT_EQ(box->CanvasGroup()->Alpha(), 1);
}

TEST_F(FTUETextBoxTest, ShowsItsTermInThePlayersLanguageAndTakesNewWords) {
    const Ref<FTUETextBox> box = Spawn("Tutorial-Control");
    const Ref<TextGraphic> words = box->GetObject()->GetComponentInChildren<TextGraphic>();
    EXPECT_EQ(words->GetText(), "Drag the drones onto the boxes to pick them up!");

    box->UpdateText("Well done");
    EXPECT_EQ(words->GetText(), "Well done");
}
