#pragma once

#include "shell/economy/CurrencyType.h"

/// The pack dock's tuning, shared by every slot and screen of it. Code may change it while the game runs;
/// each start of the application begins again from these values.
struct GachaPackDockConfigs {
    /// The currency that buys unlock time.
    CurrencyType SPEED_UP_CONVERT_CURRENCY_TYPE = CurrencyType::Premium;
    /// Seconds of unlock time that one unit of that currency buys.
    int SPEED_UP_TIME_AMOUNT_PER_CURRENCY_UNIT = 180;
    /// Slots that may be unlocking at once.
    int NUMBER_PACK_CAN_UNLOCK_AT_SAME_TIME = 1;
    /// Slots that may wait in the unlock queue; with 0 nothing is ever queued.
    int NUMBER_PACK_CAN_QUEUE_AT_SAME_TIME = 0;
    /// Seconds that one rewarded ad takes off an unlock. An unlock with no more than this left opens for
    /// one ad.
    int UNLOCK_TIME_PER_RV = 7200;

    /// The one set that the dock reads.
    static GachaPackDockConfigs& Current();
};
