#pragma once

#include <concepts>
#include <iterator>
#include <memory>
#include <vector>

#include "core/helpers/Singleton.h"
#include "meta/gacha/GachaCardTemplates.h"

class ShopProductSO;

namespace GachaSystem::Core {

/// The card factory of the scene: it makes cards from the templates, for packs whose cards are not drawn at
/// random.
class GachaCardGenerator : public Singleton<GachaCardGenerator> {
public:
    /// `count` cards of kind T made one at a time, each when the walk reaches it. Every walk makes new cards.
    template <std::derived_from<GachaCard> T>
    class RepeatedCards {
    public:
        class Iterator {
        public:
            using value_type = std::shared_ptr<T>;
            using difference_type = std::ptrdiff_t;

            Iterator() = default;
            Iterator(const RepeatedCards& sequence) : sequence(&sequence), remaining(sequence.count) {
                MakeCard();
            }

            const std::shared_ptr<T>& operator*() const { return card; }
            Iterator& operator++() {
                --remaining;
                MakeCard();
                return *this;
            }
            void operator++(int) { ++*this; }
            bool operator==(std::default_sentinel_t) const { return remaining <= 0; }

        private:
            void MakeCard() {
                card =
                    remaining > 0 ? sequence->templates->template Generate<T>(sequence->parameters) : nullptr;
            }

            const RepeatedCards* sequence = nullptr;
            int remaining = 0;
            std::shared_ptr<T> card;
        };

        RepeatedCards(Engine::Ref<GachaCardTemplates> templates, int count, Engine::Payload parameters)
            : templates(templates), count(count), parameters(std::move(parameters)) {}

        Iterator begin() const { return Iterator(*this); }
        std::default_sentinel_t end() const { return {}; }

    private:
        Engine::Ref<GachaCardTemplates> templates;
        int count;
        Engine::Payload parameters;
    };

    static void Describe(Engine::Type<GachaCardGenerator>& type);

    /// The cards that a product's contents stand for. This factory knows no product, and makes none.
    virtual std::vector<std::shared_ptr<GachaCard>> Generate(Engine::Ref<ShopProductSO> product);

    /// `count` fresh copies of the template of kind T, made as they are walked; none for a count of 0 or
    /// less.
    template <std::derived_from<GachaCard> T>
    RepeatedCards<T> GenerateRepeat(int count, Engine::Payload parameters) const {
        return RepeatedCards<T>(cardTemplates, count, std::move(parameters));
    }

    Engine::Ref<GachaCardTemplates> CardTemplates() const { return cardTemplates; }

private:
    Engine::Ref<GachaCardTemplates> cardTemplates;
};

}  // namespace GachaSystem::Core
