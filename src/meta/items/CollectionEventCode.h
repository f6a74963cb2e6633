#pragma once

/// What the managers of the player's collection raise besides the codes shared by every manager, so that a
/// screen can follow the crew or the gear alone.
enum class CollectionEventCode {
    OnCrewUsed,
    OnCrewSelected,
    OnCrewUnlocked,
    OnCrewCardChanged,
    OnCrewUpgraded,
    OnCrewNewStateChanged,
    OnGearUsed,
    OnGearSelected,
    OnGearUnlocked,
    OnGearCardChanged,
    OnGearUpgraded,
    OnGearNewStateChanged,
};
