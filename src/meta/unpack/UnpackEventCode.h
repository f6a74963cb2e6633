#pragma once

/// The pack opening's codes on the event bus.
enum class UnpackEventCode {
    /// [cards, packs, offered packs]: a std::vector of std::shared_ptr<GachaCard>, of
    /// std::shared_ptr<GachaPack>
    /// and of OfferGachaPack. Any of them may be none.
    OnUnpackStart,
    /// [the opening's sub-packs]: a std::shared_ptr<const SubPackInfos>, the very list that the next opening
    /// empties and fills again.
    OnUnpackDone,
    /// [the SubPackInfo whose first card flies out]
    OnOpenSubPackStart,
};
