#pragma once

#include <filesystem>

namespace Engine {

/// A field that names a picture, a sound or another raw file by its path under content/. The loader checks
/// that the file is there; reading it is left to the field's owner.
struct ContentFile {
    std::filesystem::path path;  ///< Where it is on disk; empty when the field is not set.
};

}  // namespace Engine
