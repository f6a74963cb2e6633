#pragma once

#include "engine/text/TextGraphic.h"

namespace Engine {

/// A plain label, which shows its text as it is written unless told to read tags.
class Text : public TextGraphic {
public:
    Text() : TextGraphic(false) {}
};

}  // namespace Engine
