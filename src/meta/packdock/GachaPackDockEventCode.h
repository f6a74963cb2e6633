#pragma once

/// The pack dock's codes on the event bus.
enum class GachaPackDockEventCode {
    /// Nothing raises it; the slot info popup hears it as a click on a slot.
    OnSlotStateChanged,
    /// [the slot that received a pack]
    OnAddPackToDock,
    /// [] after the slots' states were brought up to date or a slot was opened
    OnGachaPackDockUpdated,
    /// [the slot, its PackDockSlotUI]
    OnGachaPackDockSlotClicked,
    /// [the pack that the player may put into a slot of choice]
    OnShowReplaceUI,
    /// Nothing raises or hears it.
    OnOpenPackNow,
};
