#pragma once

#include <string_view>

/// What the build was configured with. cmake/BuildSettings.cmake generates the definitions.
namespace Engine::BuildSettings {

std::string_view ProductName();
std::string_view Version();

/// The password of the encrypted save files: 16 Base64 characters. Never log it.
std::string_view SavePassword();

}  // namespace Engine::BuildSettings
