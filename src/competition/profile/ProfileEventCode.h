#pragma once

/// What the managers of the player's looks raise besides the codes shared by every manager, so that a view
/// can follow the avatar or the frame alone. Each carries what the shared ItemManagementEventCode of its kind
/// carries.
enum class ProfileEventCode {
    OnAvatarUsed,
    OnAvatarSelected,
    OnAvatarUnlocked,
    OnFrameUsed,
    OnFrameSelected,
    OnFrameUnlocked,
};
