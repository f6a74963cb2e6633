#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>

/// The texts that code asks for by term, from text/en.yaml in the content folder.
namespace Engine::Localization {

/// Values for a text's placeholders: {"PERCENT", "20"} fills every {PERCENT}.
using Parameters = std::map<std::string, std::string, std::less<>>;

/// Names the content folder. The file is read when a text is first needed; mistakes in it are logged
/// with their line. A value that is not text costs only its own term.
void Load(const std::filesystem::path& contentFolder);

bool HasTerm(std::string_view term);

/// The term's text. Placeholders that `parameters` does not name, such as {value}, stay as they are.
/// A term without a text gives the term itself, and after Load is logged as an error, once.
std::string Translate(std::string_view term, const Parameters& parameters = {});

}  // namespace Engine::Localization
