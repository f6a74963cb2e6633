#pragma once

#include "core/data/SerializedEnum.h"
#include "engine/content/Type.h"
#include "shell/audio/SoundKeys.h"

/// Marks an enum as one of sound keys: `types.AddEnum<SFX, SoundIDAttribute>()`.
struct SoundIDAttribute {};

/// A sound key that content chooses, written "GeneralSFX.UITapButton".
using SoundID = SerializedEnum<SoundIDAttribute>;
