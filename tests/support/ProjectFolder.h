#pragma once

#include <filesystem>

/// The top of the source tree, which holds content/ and the tests' fixture files.
std::filesystem::path ProjectFolder();

/// The content that the build makes from installed packages: the flags and their table.
std::filesystem::path FlagContentFolder();
