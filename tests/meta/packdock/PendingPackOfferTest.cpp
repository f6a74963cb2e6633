/*
 * Checks how a pack GUID stored in a string preference becomes an offer on the event bus when a
 * screen opens. A test sets the preference, OpenScreen spawns the component that reads it, and the
 * fixture's listener collects the packs sent to the replace popup.
 */
#include <gmock/gmock.h>

#include "core/persistence/PPrefVariables.h"
#include "meta/packdock/PackDockFixture.h"
#include "support/LogWatch.h"

using namespace Engine;
using GachaSystem::Core::GachaPack;
using Quenloft::Events::GameEventHandler;

namespace {

/// A screen that offers the pack waiting under "pendingPack", and what the replace popup would hear of it.
class PendingPackOfferTest : public PackDockFixture {
protected:
    PendingPackOfferTest() {
        game.Write("assets/pending-pack.yaml", "PPrefStringVariable: {key: pendingPack}");
        // The listener must be in place before OpenScreen, because the offer is an event that is
        // not repeated for late listeners. It keeps a shared pointer, so the pack can be examined
        // after the event has ended.
        GameEventHandler::AddActionEvent(GachaPackDockEventCode::OnShowReplaceUI,
                                         Listener<const Payload&>(&offers, [this](const Payload& payload) {
                                             offers.packs.push_back(payload.TryGet<GachaPack>(0).Share());
                                         }));
    }

    static Ref<PPrefStringVariable> Pending() { return Content::Load<PPrefStringVariable>("pending-pack"); }

    void OpenScreen() {
        game.Spawn(
            "components: [PendingPackOffer: {pendingPackGUID: pending-pack, gachaPacksList: dock-packs}]");
        game.Step();
    }

    struct Offers : Record {
        std::vector<std::shared_ptr<GachaPack>> packs;
    } offers;
};

}  // namespace

TEST_F(PendingPackOfferTest, AWaitingPackIsOfferedOnceAsACopyOfItsOwn) {
    Pending()->SetValue("stone-guid");
    OpenScreen();
    ASSERT_EQ(offers.packs.size(), 1u);
    ASSERT_TRUE(offers.packs[0]);
    EXPECT_EQ(offers.packs[0]->Guid(), "stone-guid");
    EXPECT_EQ(offers.packs[0]->UnlockedDuration(), 7200);
    // The offer has the same GUID and duration but is a different object, so changing it leaves
    // the listed pack alone.
    EXPECT_NE(offers.packs[0], Pack("stone"));
    EXPECT_EQ(Pending()->GetValue(), "");

    // Both screens read the same preference, so the second would repeat the offer if the first had
    // not used it up.
    OpenScreen();
    EXPECT_EQ(offers.packs.size(), 1u) << "the offer is made once";
}

TEST_F(PendingPackOfferTest, NothingIsOfferedForABlankOrUnknownGuidAndAnUnknownOneIsForgotten) {
    Pending()->SetValue("  ");
    OpenScreen();
    Pending()->SetValue("lost-guid");
    OpenScreen();
    EXPECT_TRUE(offers.packs.empty());
    EXPECT_TRUE(LogWatch::Take(LogKind::Warning, "lost-guid"));
    EXPECT_EQ(Pending()->GetValue(), "");
}
