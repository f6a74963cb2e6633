#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

/// Feeds `data`, as the text of the save file of one of the game's saved-data assets, sealed as the game
/// seals that file, to the asset's own load. The load must give a record, or fail with a SaveFileError and
/// give the default at the next try; and whatever record it gives must save, and load again.
int FuzzSavedRecord(std::string_view assetName, std::string_view saveFileName, const uint8_t* data,
                    size_t size);
