/*
 * Holds a list of products filled by content and finds one by name, searching from the front.
 */
#include "meta/shop/CurrencyProductSOContainer.h"

#include <algorithm>

#include "engine/content/Type.h"

using namespace Engine;

void CurrencyProductSOContainer::Describe(Type<CurrencyProductSOContainer>& type) {
    type.Field("list", &CurrencyProductSOContainer::list);
}

Ref<CurrencyProductSO> CurrencyProductSOContainer::GetProductSO(std::string_view productName) const {
    const auto found = std::ranges::find_if(list, [productName](const Ref<CurrencyProductSO>& product) {
        // Empty entries are passed over before their name is read.
        return product && product->ProductName() == productName;
    });
    return found == list.end() ? nullptr : *found;
}
