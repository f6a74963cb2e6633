/*
 * Runs a tab bar of four buttons over four sliding pages, built from YAML, and checks who decides
 * a tab change and how it looks. A tap makes the bar report the click and ask its owner, through
 * the function given to Init, whether the tab may change; in the sliding test that function also
 * starts the page slide. The fixture records clicks and changes, and its helpers turn lit
 * backgrounds and page order into short strings that are easy to compare.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include "engine/scene/Transform.h"
#include "presentation/CanvasGame.h"
#include "presentation/views/MainTabUnit.h"
#include "presentation/views/TabbarController.h"
#include "presentation/views/Tabview.h"

using namespace Engine;
using VantorGames::MainTabUnit;
using VantorGames::TabbarController;
using VantorGames::Tabview;

namespace {

constexpr float pageWidth = 1080;

/// A tab button at x, with its background and its two icons.
std::string TabAt(int index, float x) {
    // Arguments 2 and 3 are opposites, so tab 0 starts lit with its On icon and the others start
    // unlit with Off. The indentation has to match the children list in Screen, to which this text
    // is appended.
    return fmt::format(R"(
      - name: Tab{0}
        rect: {{position: [{1}, -860], size: [240, 200]}}
        components: [Image, Button, MainTabUnit: {{imgContainer: Icons, activeIcon: Icons/On, inActiveIcon: Icons/Off}}]
        children:
          - {{name: Bg, rect: stretch, active: {2}, components: [Image]}}
          - name: Icons
            rect: stretch
            children:
              - {{name: On, rect: stretch, active: {2}, components: [Image]}}
              - {{name: Off, rect: stretch, active: {3}, components: [Image]}})",
                       index, x, index == 0, index != 0);
}

/// Four tabs along the bottom, over four pages that fill the rest.
std::string Screen() {
    std::string yaml = R"(
    rect: {size: [1080, 1920]}
    components:
      - TabbarController:
          tabButtons: [{btn: Tab0, bg: Tab0/Bg}, {btn: Tab1, bg: Tab1/Bg}, {btn: Tab2, bg: Tab2/Bg}, {btn: Tab3, bg: Tab3/Bg}]
    children:
      - name: Pages
        rect: {anchor: stretch, margin: [0, 200, 0, 0]}
        components: [Tabview: {rectTransforms: [Page0, Page1, Page2, Page3]}]
        children:
          - {name: Page0, rect: stretch}
          - {name: Page1, rect: stretch}
          - {name: Page2, rect: stretch}
          - {name: Page3, rect: stretch})";
    for (int index = 0; index < 4; ++index) {
        // The tabs stand at x = -405, -135, 135 and 405. Click repeats this formula, so the two
        // must change together.
        yaml += TabAt(index, -405 + 270 * static_cast<float>(index));
    }
    return yaml;
}

class TabsTest : public testing::Test {
protected:
    void SetUp() override {
        bar->TabButtonClicked.Add({bar, [this](int index) { clicked += std::to_string(index); }});
        bar->TabIndexChanged.Add({bar, [this] { ++changes; }});
    }

    void Click(int tab) { game.Tap(game.At(-405 + 270 * static_cast<float>(tab), -860)); }

    Ref<SceneObject> Find(std::string_view path) const { return bar->GetObject()->Find(path); }
    float X(std::string_view page) const {
        return Find(fmt::format("Pages/{}", page))->GetRectTransform()->AnchoredPosition().x;
    }

    /// Which backgrounds are lit: "0100".
    std::string Lit() const {
        std::string lit;
        for (int index = 0; index < 4; ++index) {
            lit += Find(fmt::format("Tab{}/Bg", index))->IsActive() ? '1' : '0';
        }
        return lit;
    }

    /// The pages from back to front.
    std::string Order() const {
        std::string order;
        for (const Ref<SceneObject> page : Find("Pages")->Children()) {
            // The last character of the name is the page's digit, and a later child is drawn in
            // front of an earlier one.
            order += page->Name().back();
        }
        return order;
    }

    CanvasGame game;
    // Members are initialised in the order of declaration, so game has to stand before bar, and
    // bar before pages.
    const Ref<TabbarController> bar = game.Show<TabbarController>(Screen());
    const Ref<Tabview> pages = bar->GetComponentInChildren<Tabview>();
    std::string clicked;
    int changes = 0;
};

}  // namespace

TEST_F(TabsTest, AClickChangesTheTabOnlyWhenTheOwnerAllowsIt) {
    Click(1);
    EXPECT_EQ(bar->CurrentIndex(), 0) << "no owner has been asked";
    EXPECT_EQ(Lit(), "1000");

    std::string asked;
    bar->Init([&](int index) {
        asked += std::to_string(index);
        return index != 2;
    });
    Click(2);
    EXPECT_EQ(bar->CurrentIndex(), 0);
    EXPECT_EQ(Lit(), "1000");

    Click(1);
    EXPECT_EQ(bar->CurrentIndex(), 1);
    EXPECT_EQ(Lit(), "0100");
    Click(1);
    EXPECT_EQ(changes, 1);
    // Three clicks came after Init: 2 was asked and refused, 1 was asked and allowed, and the
    // second 1 hit the current tab. The click before Init appears in clicked alone.
    EXPECT_EQ(asked, "21") << "the current tab is not asked for again";
    EXPECT_EQ(clicked, "1211") << "every click is told";
}

TEST_F(TabsTest, APageSlidesOutSidewaysAsTheNextComesIn) {
    // The slide starts inside the owner's answer, so it is already running when Click returns.
    bar->Init([this](int index) {
        pages->ChangeTab(index);
        return true;
    });

    const struct {
        int tab, from;
        float leavingTo;
    } slides[] = {{2, 0, -pageWidth}, {1, 2, pageWidth}};
    // Going to a higher tab sends the old page off to the left, going to a lower one to the right.
    // The second slide starts on the page where the first ended, so their order matters.
    for (const auto& [tab, from, leavingTo] : slides) {
        SCOPED_TRACE(tab);
        const std::string leaving = fmt::format("Page{}", from);
        const std::string coming = fmt::format("Page{}", tab);
        Click(tab);
        EXPECT_TRUE(pages->AnimatonIsRunning());
        EXPECT_EQ(Order().front(), coming.back());
        EXPECT_EQ(Order().back(), leaving.back()) << "the page that leaves is in front";

        // Halfway through the fifth of a second, at an even speed.
        game.Step(5);
        // At 60 frames a second the slide takes 12 frames of 90 units each; the tolerance allows
        // for one frame more or less.
        EXPECT_NEAR(X(leaving), leavingTo / 2, pageWidth / 12 + 0.1f);
        EXPECT_NEAR(X(coming), -leavingTo / 2, pageWidth / 12 + 0.1f);
        // The two pages stay one page width apart whatever the frame, so this check can be much
        // tighter.
        EXPECT_NEAR(X(leaving) - X(coming), leavingTo, 0.1f);

        game.Wait(0.25f);
        EXPECT_FALSE(pages->AnimatonIsRunning());
        EXPECT_EQ(X(leaving), leavingTo);
        EXPECT_EQ(X(coming), 0);
        EXPECT_EQ(Order().back(), coming.back());
        EXPECT_EQ(pages->CurrentTab(), tab);
    }

    // The tab asked for is held to the pages there are.
    const struct {
        int asked, reached;
    } limits[] = {{99, 3}, {-3, 0}};
    for (const auto& [asked, reached] : limits) {
        // The index is clamped: 99 ends on the last page, 3, and -3 on page 0.
        pages->ChangeTab(asked);
        game.Wait(0.3f);
        EXPECT_EQ(pages->CurrentTab(), reached) << asked;
        EXPECT_EQ(X(fmt::format("Page{}", reached)), 0) << asked;
    }

    // A slide cut short by hiding the pages is over.
    pages->ChangeTab(2);
    // No frame passes before the check, so hiding the pages has to end the slide at once.
    Find("Pages")->SetActive(false);
    EXPECT_FALSE(pages->AnimatonIsRunning());
}

TEST_F(TabsTest, ATabButtonGrowsAndSwapsItsIconsWhenItsTabBecomesActive) {
    const Ref<MainTabUnit> unit = Find("Tab1")->GetComponent<MainTabUnit>();
    const Ref<Transform> icons = Find("Tab1/Icons")->GetTransform();
    const auto Icons = [&] {
        return fmt::format("on {}, off {}", Find("Tab1/Icons/On")->IsActive(),
                           Find("Tab1/Icons/Off")->IsActive());
    };

    Find("Tab1")->SetActive(false);
    // An inactive button ignores the change, and its icons stay as they were.
    unit->ChangeState(true, 0.5f);
    EXPECT_EQ(Icons(), "on false, off true");
    Find("Tab1")->SetActive(true);

    unit->ChangeState(true, 0.5f);
    EXPECT_EQ(Icons(), "on true, off false");
    game.Wait(0.25f);
    // Halfway through, x has gone from 1 towards 1.2 and z from 1 towards 0. The tolerances are a
    // little more than one frame's change, about 0.007 for x and 0.033 for z.
    EXPECT_NEAR(icons->LocalScale().x, 1.1f, 0.01f);
    EXPECT_NEAR(icons->LocalScale().z, 0.5f, 0.04f) << "from its own depth of 1 to the flat highlight";
    game.Wait(0.3f);
    EXPECT_EQ(icons->LocalScale(), Vector3(1.2f, 1.2f, 0));

    unit->ChangeState(false, 0.5f);
    game.Step(3);
    unit->ChangeStateImmediately(false);
    EXPECT_EQ(Icons(), "on false, off true");
    // The depth stays 0 in the inactive state too; the icons do not regain the 1 they started
    // with.
    EXPECT_EQ(icons->LocalScale(), Vector3(1, 1, 0));
    unit->ChangeStateImmediately(true);
    // Longer than the half-second change that was cut short, which would have pulled the scale
    // back to 1 had it gone on.
    game.Wait(0.6f);
    EXPECT_EQ(icons->LocalScale(), Vector3(1.2f, 1.2f, 0)) << "the change under way has ended";
}
