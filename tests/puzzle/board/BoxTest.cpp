/*
 * Checks a box's chain layers, its unlock event and its outline on a board with two slots. The
 * fixture's constructor takes one normal box from the pool and stands it on slot 0, so a test
 * starts with a box in place. A chain has two sides that are tested apart: the layer count, which
 * changes within the call, and the child objects "One" and "Two", which may follow after a delay.
 * Tests therefore read the count straight away and let game time pass before they look at the
 * children.
 */
#include "puzzle/board/Box.h"

#include "core/events/GameEventHandler.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshOutline.h"
#include "engine/scene/Transform.h"
#include "puzzle/PuzzleEventCodes.h"
#include "puzzle/board/BoardFixture.h"

using namespace Engine;
using namespace Carrowind;
using Quenloft::Events::GameEventHandler;

namespace {

class BoxTest : public BoardFixture {
protected:
    BoxTest() {
        SpawnBoard("", {Slot(0), Slot(1)});
        box = BoxPooling::Instance()->Get(BoxType::NORMAL);
        box->ChainedAnimateAppear(SlotAt(0));
    }

    bool Shows(std::string_view chain) const { return box->GetObject()->Find(chain)->IsActive(); }

    Ref<Box> box;
};

}  // namespace

TEST_F(BoxTest, ChainLayersShowAsManyChainsAndTwoAtMost) {
    box->InitChainLayer(5);
    EXPECT_EQ(box->ChainLayer(), 2);
    EXPECT_TRUE(Shows("One") && Shows("Two"));

    // A negative count is ignored rather than taken as zero: the two layers set before stay.
    box->InitChainLayer(-1);
    EXPECT_EQ(box->ChainLayer(), 2);
    box->InitChainLayer(1);
    EXPECT_TRUE(Shows("One"));
    EXPECT_FALSE(Shows("Two"));

    // The count goes from 1 to 2 at once, but "Two" appears only after the 0.2 s, which the wait
    // of 0.25 s outlasts.
    box->AddChainLayer(0.2f);
    EXPECT_EQ(box->ChainLayer(), 2);
    EXPECT_FALSE(Shows("Two"));
    game.Wait(0.25f);
    EXPECT_TRUE(Shows("Two"));

    box->ClearChainLayer();
    EXPECT_FALSE(box->IsChained());
    EXPECT_FALSE(Shows("One") || Shows("Two"));
}

TEST_F(BoxTest, TheLastChainToBurstUnlocksTheBoxOnceAfterItsDelay) {
    const Ref<SceneObject> listener = game.Spawn("{name: Listener}");
    int unlocks = 0;
    GameEventHandler::AddActionEvent(BoxEventCode::OnUnlock, {listener, [&unlocks] { ++unlocks; }});
    box->InitChainLayer(2);

    box->RemoveChainLayer(0.5f);
    EXPECT_EQ(box->ChainLayer(), 1);
    game.Wait(0.4f);
    EXPECT_TRUE(Shows("Two"));
    game.Wait(0.4f);
    EXPECT_FALSE(Shows("Two"));
    EXPECT_EQ(unlocks, 0);

    // The first call takes the count from 1 to 0 and the second finds nothing to remove. Three
    // calls in this test thus give two sounds and one unlock, and the unlock comes with the end of
    // the 0.5 s, between the checks at 0.4 s and 0.8 s.
    box->RemoveChainLayer(0.5f);
    box->RemoveChainLayer(0.5f);
    EXPECT_EQ(box->ChainLayer(), 0);
    game.Wait(0.4f);
    EXPECT_EQ(unlocks, 0);
    game.Wait(0.4f);
    EXPECT_EQ(unlocks, 1);
    EXPECT_FALSE(Shows("One"));
    EXPECT_EQ(game.sound->played.size(), 2);
}

TEST_F(BoxTest, AnOutlineMarksEveryRendererInVisibleModeAndGoesAgain) {
    const Ref<Box> glass = BoxPooling::Instance()->Get(BoxType::FRAGILE);
    game.Write("templates/boxes/painted.yaml", R"(
        name: Painted
        components: [Box: {meshRenderers: [Body, Lid]}]
        children: [{name: Body, components: [MeshRenderer]}, {name: Lid, components: [MeshRenderer]}])");
    const Ref<Box> painted = game.Spawn<Box>("from: boxes/painted");

    painted->ShowOutline(Color::Black(), 6);
    for (const std::string_view part : {"Body", "Lid"}) {
        const Ref<MeshOutline> outline = painted->GetObject()->Find(part)->GetComponent<MeshOutline>();
        ASSERT_TRUE(outline) << part;
        EXPECT_TRUE(outline->IsEnabled());
        EXPECT_EQ(outline->GetColor(), Color::Black());
        EXPECT_EQ(outline->Width(), 6);
        EXPECT_EQ(outline->GetMode(), MeshOutline::Mode::Visible);
    }
    painted->HideOutline();
    EXPECT_FALSE(painted->GetObject()->Find("Body")->GetComponent<MeshOutline>()->IsEnabled());
    EXPECT_FALSE(glass->GetComponent<Collider>());
    EXPECT_FALSE(box->GetComponent<Collider>());
}
