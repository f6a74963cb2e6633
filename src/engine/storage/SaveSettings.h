#pragma once

#include <string>

namespace Engine {

enum class EncryptionType { None, AES };

/// Which save file a record is in, and how that file is protected.
struct SaveSettings {
    std::string fileName;  ///< A plain name, without folders.
    EncryptionType encryption = EncryptionType::None;
    std::string password;  ///< Unused without encryption.
};

}  // namespace Engine
