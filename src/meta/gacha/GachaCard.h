#pragma once

#include <cstddef>
#include <memory>
#include <string>

#include "engine/object/Payload.h"
#include "meta/items/IReward.h"
#include "meta/items/ItemSO.h"

namespace Engine {
class Sprite;
}

namespace GachaSystem::Core {

/// One reward drawn from a pack: a copy of a template card whose reward module says what it grants. Copies
/// belong to the lists that receive them. Equal cards are shown as one group.
class GachaCard : public ItemSO, public IReward {
public:
    GachaCard() = default;

    /// A card of the base kind is equal only to itself.
    virtual bool Equals(const GachaCard& other) const { return this == &other; }
    virtual size_t GetHashCode() const;
    virtual std::string ToString() const { return Name(); }

    /// Grants the card's first reward module; nothing without one. A card listed twice is granted twice.
    void GrantReward() override;

    /// A new, independent copy of this card with all its modules. A kind reads what it needs from
    /// `parameters`; the base ignores them.
    virtual std::shared_ptr<GachaCard> Clone(const Engine::Payload& parameters);

    /// The picture of the card's image module; none without one.
    Engine::Ref<Engine::Sprite> Icon() const;
};

}  // namespace GachaSystem::Core
