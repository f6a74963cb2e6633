#pragma once

#include <cstdint>
#include <span>

/// The font files that are built into the program. cmake/Fonts.cmake generates the definitions.
namespace Engine::FontFiles {

std::span<const uint8_t> Bold();
std::span<const uint8_t> Medium();
/// For what the others lack: other alphabets, and symbols.
std::span<const uint8_t> Fallback();

}  // namespace Engine::FontFiles
