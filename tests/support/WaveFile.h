#pragma once

#include <string>

/// The bytes of a 44.1 kHz mono WAV file whose every sample is `level`, from -1 to 1.
std::string WaveFile(float seconds, float level = 0);
