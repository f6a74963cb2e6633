#pragma once

#include <filesystem>

/// The top of the source tree, which holds content/ and the tests' fixture files.
std::filesystem::path ProjectFolder();
