#pragma once

/// How a product may be bought: every kind but Consumable is bought once and then stays bought.
enum class ProductType { Consumable, NonConsumable, Subscription };
