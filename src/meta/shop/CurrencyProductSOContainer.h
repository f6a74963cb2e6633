#pragma once

#include <string_view>
#include <vector>

#include "meta/shop/CurrencyProductSO.h"

/// A list of currency offers that can be looked up by their product names.
class CurrencyProductSOContainer : public Engine::Asset {
public:
    static void Describe(Engine::Type<CurrencyProductSOContainer>& type);

    const std::vector<Engine::Ref<CurrencyProductSO>>& List() const { return list; }

    /// The first listed product of exactly that name; none without one.
    Engine::Ref<CurrencyProductSO> GetProductSO(std::string_view productName) const;

private:
    std::vector<Engine::Ref<CurrencyProductSO>> list;
};
