#pragma once

#include "meta/unpack/AbstractPack.h"

namespace VantorGames::UnpackAnimation {

/// The pack model that the bag states drop, open and offer: every opened pack's template is one.
class Bag : public AbstractPack {
public:
    Bag() = default;
};

}  // namespace VantorGames::UnpackAnimation
