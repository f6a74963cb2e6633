#pragma once

#include "engine/text/TextGraphic.h"

namespace Engine {

/// A label that reads the tags of Markup.h, and so can hold pictures and several sizes.
class RichText : public TextGraphic {
public:
    RichText() : TextGraphic(true) {}
};

}  // namespace Engine
