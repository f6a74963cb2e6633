/*
 * Drives the tab strip from a dictionary of buttons and their pages. OnWake hooks up each button
 * and selects the first tab; a click then repaints the whole strip through ShowTab. The listeners
 * are kept in a list so that OnDestroy can remove the very ones that were added.
 */
#include "shell/home/SettingsMenuContainer.h"

#include "engine/content/Type.h"
#include "engine/text/TextGraphic.h"
#include "engine/ui/controls/Button.h"

using namespace Engine;

namespace VantorGames::Home {

void SettingsMenuContainer::Describe(Type<SettingsMenuContainer>& type) {
    type.Field("tabs", &SettingsMenuContainer::m_Tabs);
    type.Field("originalBackgroundColor", &SettingsMenuContainer::m_OriginalBackgroundColor);
    type.Field("orignalTextColor", &SettingsMenuContainer::m_OrignalTextColor);
    type.Field("onSelectedBackgroundColor", &SettingsMenuContainer::m_OnSelectedBackgroundColor);
    type.Field("onSelectedTextColor", &SettingsMenuContainer::m_OnSelectedTextColor);
    type.Operation("OnTabButtonClick", &SettingsMenuContainer::OnTabButtonClick);
}

void SettingsMenuContainer::OnTabButtonClick(Ref<Button> button) {
    // Each tab is set again, not just the old and the new one, so no record of the current tab is
    // needed. A button that is not in the dictionary deselects them all.
    for (const auto& [tab, pages] : m_Tabs) {
        ShowTab(tab, pages, tab == button);
    }
}

void SettingsMenuContainer::OnWake() {
    // With no tabs, begin() below would have no element to refer to.
    if (m_Tabs.Count() == 0) {
        return;
    }

    for (const auto& [tab, pages] : m_Tabs) {
        // The lambda keeps its own copy of the button reference, which stays valid after the loop
        // moves on.
        const Listener<> listener{this, [this, tab] { OnTabButtonClick(tab); }};
        tab->onClick.Add(listener);
        addedListeners.emplace_back(tab, listener);
        ShowTab(tab, pages, false);
    }
    // First means first in the dictionary's iteration order. It is selected after the loop has
    // deselected all the tabs, itself included.
    const auto& [first, pages] = *m_Tabs.begin();
    ShowTab(first, pages, true);
}

void SettingsMenuContainer::OnDestroy() {
    for (const auto& [button, listener] : addedListeners) {
        if (button) {
            button->onClick.Remove(listener);
        }
    }
}

void SettingsMenuContainer::ShowTab(Ref<Button> button, const Pages& pages, bool isSelected) const {
    button->SetNormalColor(isSelected ? m_OnSelectedBackgroundColor : m_OriginalBackgroundColor);
    if (const auto label = button->GetComponentInChildren<TextGraphic>()) {
        label->SetColor(isSelected ? m_OnSelectedTextColor : m_OrignalTextColor);
    }
    for (const Ref<SceneObject> page : pages) {
        page->SetActive(isSelected);
    }
}

}  // namespace VantorGames::Home
