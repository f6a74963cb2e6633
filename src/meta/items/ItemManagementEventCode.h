#pragma once

/// What item managers tell the bus, whatever the family.
enum class ItemManagementEventCode {
    /// [the manager, the item now in use]
    OnItemUsed,
    /// [the manager, the item selected, the item selected before or none]
    OnItemSelected,
    /// [the manager, the item unlocked]
    OnItemUnlocked,
};
