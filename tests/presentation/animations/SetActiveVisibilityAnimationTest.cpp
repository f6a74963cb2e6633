/*
 * Checks a visibility animation that switches its object on and off within the call and tells none
 * of its four notifications.
 */
#include "presentation/animations/SetActiveVisibilityAnimation.h"

#include <gtest/gtest.h>

#include "presentation/PresentationGame.h"

using namespace Engine;

TEST(SetActiveVisibilityAnimation, ShowsAndHidesByActivatingItsObjectWithoutAWord) {
    PresentationGame game;
    const auto badge = game.Spawn<SetActiveVisibilityAnimation>("components: [SetActiveVisibilityAnimation]");
    int heard = 0;
    for (auto* notification : {&badge->OnStartShowAnimation(), &badge->OnEndShowAnimation(),
                               &badge->OnStartHideAnimation(), &badge->OnEndHideAnimation()}) {
        // The test has no fixture to own the listeners, so they are added without an owner.
        notification->Add(Listener<>::Unowned([&heard] { ++heard; }));
    }

    badge->Show();
    EXPECT_TRUE(badge->GetObject()->IsActive()) << "already visible";
    badge->Hide();
    EXPECT_FALSE(badge->GetObject()->IsActive());

    // Activating the object from outside does not change the state that the component keeps. The
    // guard goes by that state, which is still hidden, and not by whether the object is active.
    badge->GetObject()->SetActive(true);
    badge->HideImmediately();
    EXPECT_TRUE(badge->GetObject()->IsActive()) << "already hidden, so the object is left alone";

    // Showing sets the kept state to visible again, so the hide after it is no longer ignored.
    badge->ShowImmediately();
    badge->HideImmediately();
    EXPECT_FALSE(badge->GetObject()->IsActive());
    badge->Show();
    EXPECT_TRUE(badge->GetObject()->IsActive());
    game.Step();
    EXPECT_EQ(heard, 0);
}
