// The bytes of a save file, through the envelope and on to the reader of the records. The first byte picks
// how the rest is used:
//   0  as the whole file;
//   1  as all that follows the digest line, which is made to fit, so that the headers, the decryption and
//      the records are reached;
//   2  as a text to seal, which must unseal to itself and to nothing under the other protection.
// Whatever the bytes, the reader must give the records or fail with a SaveFileError.

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <fmt/format.h>
#include <openssl/evp.h>

#include "engine/storage/SaveEnvelope.h"
#include "engine/storage/SaveFiles.h"
#include "fuzz/FuzzGame.h"

using namespace Engine;
namespace fs = std::filesystem;

namespace {

constexpr std::string_view fileName = "envelope";

const SaveSettings plain{std::string(fileName)};
// A password of its own, as any will do.
const SaveSettings encrypted{std::string(fileName), EncryptionType::AES, "ZnV6emluZy1vbmx5"};

void Require(bool holds, std::string_view what) {
    if (!holds) {
        fmt::print(stderr, "{}\n", what);
        std::abort();
    }
}

std::string WithDigest(std::string_view content) {
    std::array<unsigned char, 32> digest;
    EVP_Digest(content.data(), content.size(), digest.data(), nullptr, EVP_sha256(), nullptr);
    return fmt::format("{:02x}\n{}", fmt::join(digest, ""), content);
}

void Read(FuzzGame& game, const std::string& bytes) {
    const fs::path saves = game.DataFolder() / "saves";
    fs::remove_all(saves);
    fs::create_directories(saves);
    std::ofstream(saves / fmt::format("{}.save", fileName), std::ios::binary) << bytes;

    for (const SaveSettings& settings : {plain, encrypted}) {
        SaveFiles::Open(game.DataFolder());
        try {
            SaveFiles::LoadRecord("default", settings);
        } catch (const SaveFileError&) {
            // The game goes on from the default: a failed load is told once, and the next finds nothing.
            Require(!SaveFiles::LoadRecord("default", settings), "a load after a failed one finds a record");
        }
    }
}

void SealAndUnseal(const std::string& text) {
    for (const auto& [settings, other] : {std::pair(plain, encrypted), std::pair(encrypted, plain)}) {
        const std::string bytes = SaveEnvelope::Seal(text, settings);
        Require(SaveEnvelope::IsIntact(bytes), "a sealed text is not intact");
        Require(SaveEnvelope::Unseal(bytes, settings) == text, "a sealed text does not unseal to itself");
        Require(!SaveEnvelope::Unseal(bytes, other), "a sealed text unseals under the other protection");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static FuzzGame game;
    if (size == 0) {
        return 0;
    }

    const std::string rest(reinterpret_cast<const char*>(data) + 1, size - 1);
    switch (data[0] % 3) {
        case 0:
            Read(game, rest);
            break;
        case 1:
            Read(game, WithDigest(rest));
            break;
        default:
            SealAndUnseal(rest);
    }
    return 0;
}
