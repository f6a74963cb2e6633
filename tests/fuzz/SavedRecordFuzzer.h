#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string_view>

#include "core/persistence/SavedDataSO.h"

/// Feeds `data`, as the text of the save file of one of the game's saved-data assets, sealed as the game
/// seals that file, to the asset's own load. The load must give a record, or fail with a SaveFileError and
/// give the default at the next try. The game then `use`s the record, as it does at once after a load; and
/// whatever the record has become must save, and load again.
int FuzzSavedRecord(std::string_view assetName, std::string_view saveFileName, const uint8_t* data,
                    size_t size, const std::function<void(SavedDataSO<>&)>& use = nullptr);
