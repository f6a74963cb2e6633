/*
 * Keeps one current tab among a set of buttons and lights its background. Clicks wired up in
 * OnWake and direct calls both go through ChangeTab, where the callback from Init can refuse the
 * change.
 */
#include "presentation/views/TabbarController.h"

#include "engine/content/Type.h"
#include "engine/ui/Image.h"
#include "engine/ui/controls/Button.h"

using namespace Engine;

namespace VantorGames {

void TabbarController::TabButton::Describe(Type<TabButton>& type) {
    type.Field("btn", &TabButton::btn);
    type.Field("bg", &TabButton::bg);
}

void TabbarController::Describe(Type<TabbarController>& type) {
    type.Field("tabIndexChanged", &TabbarController::TabIndexChanged);
    type.Field("tabButtons", &TabbarController::tabButtons);
    type.Property("CurrentIndex", &TabbarController::CurrentIndex);
    type.Operation("ChangeTab", &TabbarController::ChangeTab);
}

void TabbarController::Init(std::function<bool(int)> callback) {
    ChangeTabIndex = std::move(callback);
}

void TabbarController::ChangeTab(int newIndex) {
    // The order matters: the callback is not asked about the tab that is already current, and an
    // empty std::function is caught before the call, which would throw.
    if (newIndex == currentIndex || !ChangeTabIndex || !ChangeTabIndex(newIndex)) {
        return;
    }

    // Set before TabIndexChanged fires, so listeners that read CurrentIndex get the new tab.
    currentIndex = newIndex;
    for (int index = 0; index < static_cast<int>(tabButtons.size()); ++index) {
        if (const Ref<Image> bg = tabButtons[index].bg) {
            bg->GetObject()->SetActive(index == newIndex);
        }
    }
    TabIndexChanged.Invoke();
}

void TabbarController::OnWake() {
    for (int index = 0; index < static_cast<int>(tabButtons.size()); ++index) {
        if (const Ref<Button> button = tabButtons[index].btn) {
            button->onClick.Add({this, [this, index] {
                                     // ChangeTab comes first, so a TabButtonClicked listener can
                                     // compare its index with CurrentIndex to see whether the tab
                                     // is now current.
                                     ChangeTab(index);
                                     TabButtonClicked.Invoke(index);
                                 }});
        }
    }
}

}  // namespace VantorGames
