/*
 * Derives an exchange rate from a reference pack each time it is asked, with a check on the field
 * that guards the lookup GetValue makes.
 */
#include "meta/shop/ShopProductExchangeRatioVariable.h"

#include "engine/content/Type.h"

using namespace Engine;

void ShopProductExchangeRatioVariable::Describe(Type<ShopProductExchangeRatioVariable>& type) {
    type.Base<FloatVariableReference>();
    type.Field("standardPackProduct", &ShopProductExchangeRatioVariable::m_StandardPackProduct);
    type.Check(&ShopProductExchangeRatioVariable::CheckStandardPackProduct);
}

// A pack priced at 100 that gives 500 standard currency yields 0.2. The lookup relies on
// CheckStandardPackProduct having refused a pack without that entry.
float ShopProductExchangeRatioVariable::GetValue() const {
    if (!m_StandardPackProduct) {
        return 1;
    }
    return m_StandardPackProduct->Price() /
           m_StandardPackProduct->CurrencyItems()[CurrencyType::Standard].value;
}

// An unset pack passes, since GetValue then falls back to 1.
void ShopProductExchangeRatioVariable::CheckStandardPackProduct() const {
    if (m_StandardPackProduct &&
        !m_StandardPackProduct->CurrencyItems().ContainsKey(CurrencyType::Standard)) {
        throw InvalidField("standardPackProduct", "the product gives no standard currency to set a rate by");
    }
}
