#pragma once

/// The pack opening's codes on the event bus.
enum class UnpackEventCode {
    /// [list of cards or none, list of packs or none, list of offered packs or none]
    OnUnpackStart,
    /// [the opening's list of sub-packs]
    OnUnpackDone,
    /// [the sub-pack whose first card flies out]
    OnOpenSubPackStart,
};
