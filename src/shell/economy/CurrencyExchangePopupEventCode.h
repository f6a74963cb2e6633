#pragma once

/// Opens and closes the popup that trades gems for coins. The show code carries [the coins wanted (float),
/// and optionally an Engine::Listener<bool>, told whether the trade happened]; the hide code carries nothing.
enum class CurrencyExchangePopupEventCode { OnShowExchangeCurrencyPopupUI, OnHideExchangeCurrencyPopupUI };
