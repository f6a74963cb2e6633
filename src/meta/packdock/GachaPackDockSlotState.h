#pragma once

/// Where a slot of the pack dock stands. Stored by number, so the numbers never change.
enum class GachaPackDockSlotState {
    /// Never given to a slot.
    None = 0,
    /// Holds no pack.
    Empty = 1,
    /// Holds a pack that may start unlocking.
    WaitToUnlock = 2,
    /// Holds a pack; another slot is unlocking and the queue has room.
    WaitToQueue = 3,
    /// Its time runs.
    Unlocking = 4,
    /// Its index waits in the unlock queue.
    Queued = 5,
    /// Ready to open.
    Unlocked = 6,
    /// Holds a pack; another slot is unlocking and the queue is full.
    WaitForAnotherUnlock = 7,
};
