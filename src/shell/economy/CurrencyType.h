#pragma once

/// The game's currencies. Stored data knows them by number.
enum class CurrencyType { Standard, Premium, Medal };
