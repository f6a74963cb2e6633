#pragma once

/// Raised as the player's currency moves. ConsumeResource and AcquireResource carry [CurrencyType, amount,
/// ResourceLocation, item id]; read the amount as any number, since some raisers pass an int. The purchase
/// codes carry the shop's buy button alone.
enum class EconomyEventCode {
    ConsumeResource,
    AcquireResource,
    OnPurchaseItemCompleted,
    OnPurchaseUnaffordableItem
};
