/*
 * Checks the scroll position that centres an item in a scroll view.
 */
#include "core/helpers/extensions/ScrollViewExtensions.h"

#include <gtest/gtest.h>

#include "support/TestGame.h"

using namespace Engine;
using namespace ExtensionMethods;

TEST(ScrollViewExtensions, FocusCentresAnItemAsFarAsTheContentAllows) {
    TestGame game;
    const auto view = game.Spawn<ScrollView>(R"(
        rect: {size: [200, 200]}
        components: [{ScrollView: {content: Content, axes: Both}}]
        children:
          - name: Content
            rect: {anchor: top, size: [100, 500]}
            scale: [1, 2, 1]
            children: [{name: Item, rect: {anchor: bottom, position: [0, 100], size: [100, 100]}}])");
    const auto item = view->GetObject()->Find("Content/Item")->GetRectTransform();

    // The scaled content is 1000 high, leaving 800 to scroll. The item's centre is at 150 * 2 =
    // 300, so (300 - 100) / 800 = 0.25. Content narrower than the view gives 0, and 880 / 800 is
    // limited to 1.
    EXPECT_EQ(CalculateFocusedScrollPosition(view, item), Vector2(0, 0.25f));
    EXPECT_EQ(CalculateFocusedScrollPosition(view, Vector2(90, 490)), Vector2(0, 1));

    FocusOnItem(view, item);
    EXPECT_NEAR(item->TransformPoint({item->GetRect().Center(), 0}).y, view->GetTransform()->Position().y,
                1e-3f);
}
