#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/storage/SaveSettings.h"

/// The bytes of a save file around its text:
///
///     the SHA-256 of all that follows this line, in hexadecimal
///     "carrowind-save 1 plain"   or   "carrowind-save 1 aes-256-gcm"
///     the text                        salt, nonce, encrypted text, tag
///
/// The digest needs no password, which is what tells a damaged file from one with another password.
namespace Engine::SaveEnvelope {

std::string Seal(std::string_view text, const SaveSettings& settings);

/// Whether these are, unchanged, bytes that Seal made.
bool IsIntact(std::string_view bytes);

/// The text in an intact envelope; none when it was sealed with another password or encryption type.
std::optional<std::string> Unseal(std::string_view bytes, const SaveSettings& settings);

}  // namespace Engine::SaveEnvelope
