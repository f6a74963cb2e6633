#pragma once

/// The kinds of booster that a fight can be given. The numbers are stored, and do not follow the order.
enum class PvPBoosterType { Hp = 1, Attack = 0 };
