/*
 * Builds the dock's row of slot views once at start, from the slot count at that moment.
 */
#include "meta/packdock/PackDockUI.h"

#include "engine/content/Instantiate.h"
#include "engine/content/Type.h"
#include "meta/packdock/PackDockManager.h"
#include "meta/packdock/PackDockSlotUI.h"

using namespace Engine;

void PackDockUI::Describe(Type<PackDockUI>& type) {
    type.Field("slotPrefab", &PackDockUI::slotPrefab);
    type.Field("slotContainer", &PackDockUI::slotContainer);
}

void PackDockUI::OnStart() {
    const auto data = PackDockManager::Instance()->GetGachaPackDockData();
    const int slotCount = static_cast<int>(data->gachaPackDockSlots.size());
    for (int index = 0; index < slotCount; ++index) {
        // Initialize gives the new view its slot; without it every view would keep the default
        // index 0.
        Instantiate(slotPrefab, {.parent = slotContainer->GetObject()})->Initialize(index);
    }
}
