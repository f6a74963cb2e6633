#pragma once

#include <concepts>
#include <memory>
#include <vector>

#include "engine/object/Asset.h"
#include "meta/gacha/GachaCard.h"

namespace GachaSystem::Core {

/// The template cards that packs copy their cards from, searched in order.
class GachaCardTemplates : public Engine::Asset {
public:
    static void Describe(Engine::Type<GachaCardTemplates>& type);

    const std::vector<Engine::Ref<GachaCard>>& Templates() const { return templates; }

    /// A copy of the first template of kind T, made by that template's Clone; none without one.
    template <std::derived_from<GachaCard> T>
    std::shared_ptr<T> Generate(const Engine::Payload& parameters) const {
        for (const Engine::Ref<GachaCard> card : templates) {
            if (const auto found = card.As<T>()) {
                return std::dynamic_pointer_cast<T>(found->Clone(parameters));
            }
        }
        return nullptr;
    }

private:
    std::vector<Engine::Ref<GachaCard>> templates;
};

}  // namespace GachaSystem::Core
