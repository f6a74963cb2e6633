/*
 * Wraps the text of a save in a digest line and a header, encrypting it with AES-256-GCM when the
 * settings ask for that, and takes it apart again. Seal builds the content first and then puts its
 * digest in front; on the way back, IsIntact must have passed before Unseal is called. Encryption
 * and decryption share one list of derived keys, so that the slow derivation runs once for each
 * pair of password and salt.
 */
#include "engine/storage/SaveEnvelope.h"

#include <algorithm>
#include <array>
#include <memory>
#include <stdexcept>
#include <vector>

#include <fmt/format.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include "engine/base/Static.h"

namespace Engine::SaveEnvelope {
namespace {

constexpr std::string_view plainHeader = "carrowind-save 1 plain\n";
constexpr std::string_view aesHeader = "carrowind-save 1 aes-256-gcm\n";

constexpr size_t digestSize = 32;
// 32 bytes make 64 hexadecimal digits, and the line break makes 65.
constexpr size_t digestLineSize = 2 * digestSize + 1;
constexpr size_t keySize = 32;
constexpr size_t saltSize = 16;
constexpr size_t nonceSize = 12;
constexpr size_t tagSize = 16;
// A few milliseconds. The password is random, so guessing it is hopeless without more stretching.
constexpr int keyIterations = 10'000;

struct Key {
    std::string password;
    std::string salt;
    std::array<unsigned char, keySize> bytes;
};

// Searched from the front and only added to, so the first key derived for a password stays the one
// used for writing.
Static<std::vector<Key>> derivedKeys;

using Cipher = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;
enum class Direction { Decrypt = 0, Encrypt = 1 };

const unsigned char* Input(std::string_view bytes) {
    return reinterpret_cast<const unsigned char*>(bytes.data());
}

unsigned char* Output(std::string& bytes) {
    return reinterpret_cast<unsigned char*>(bytes.data());
}

void Require(bool succeeded) {
    if (!succeeded) {
        throw std::runtime_error("the encryption library failed");
    }
}

std::string DigestLine(std::string_view bytes) {
    std::array<unsigned char, digestSize> digest;
    Require(EVP_Digest(bytes.data(), bytes.size(), digest.data(), nullptr, EVP_sha256(), nullptr) == 1);
    return fmt::format("{:02x}\n", fmt::join(digest, ""));
}

std::string RandomBytes(size_t count) {
    std::string bytes(count, '\0');
    Require(RAND_bytes(Output(bytes), count) == 1);
    return bytes;
}

Key KeyFor(const std::string& password, std::string_view salt) {
    const auto known = std::ranges::find_if(
        *derivedKeys, [&](const Key& key) { return key.password == password && key.salt == salt; });
    if (known != derivedKeys->end()) {
        return *known;
    }

    Key key{password, std::string(salt)};
    Require(PKCS5_PBKDF2_HMAC(password.data(), password.size(), Input(salt), salt.size(), keyIterations,
                              EVP_sha256(), keySize, key.bytes.data()) == 1);
    derivedKeys->push_back(key);
    return key;
}

/// Reuses a salt where it can, so that the files come to share one and a start-up derives a single key.
Key KeyForWriting(const std::string& password) {
    const auto known = std::ranges::find(*derivedKeys, password, &Key::password);
    return known != derivedKeys->end() ? *known : KeyFor(password, RandomBytes(saltSize));
}

Cipher StartCipher(const Key& key, std::string_view nonce, Direction direction) {
    Cipher cipher(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    // OpenSSL's default nonce length for GCM is 12 bytes, the same as nonceSize, so no call has to
    // set it.
    Require(cipher && EVP_CipherInit_ex(cipher.get(), EVP_aes_256_gcm(), nullptr, key.bytes.data(),
                                        Input(nonce), static_cast<int>(direction)) == 1);
    return cipher;
}

std::string Transform(const Cipher& cipher, std::string_view input) {
    // GCM works as a stream, so the output is as long as the input and needs no room for padding.
    std::string output(input.size(), '\0');
    int written = 0;
    Require(EVP_CipherUpdate(cipher.get(), Output(output), &written, Input(input), input.size()) == 1);
    return output;
}

/// When decrypting, this is what checks the tag. GCM holds back no bytes for it to write.
bool Finish(const Cipher& cipher) {
    std::array<unsigned char, EVP_MAX_BLOCK_LENGTH> unused;
    int written = 0;
    return EVP_CipherFinal_ex(cipher.get(), unused.data(), &written) == 1;
}

std::string Encrypt(std::string_view text, const std::string& password) {
    const Key key = KeyForWriting(password);
    // Keys are shared between files and writes, and GCM breaks down if a key meets the same nonce
    // twice, so each call draws a new one.
    const std::string nonce = RandomBytes(nonceSize);
    const Cipher cipher = StartCipher(key, nonce, Direction::Encrypt);
    const std::string encrypted = Transform(cipher, text);

    std::string tag(tagSize, '\0');
    Require(Finish(cipher) &&
            EVP_CIPHER_CTX_ctrl(cipher.get(), EVP_CTRL_GCM_GET_TAG, tagSize, tag.data()) == 1);
    return key.salt + nonce + encrypted + tag;
}

std::optional<std::string> Decrypt(std::string_view bytes, const std::string& password) {
    constexpr size_t overhead = saltSize + nonceSize + tagSize;
    // The overhead is 16 + 12 + 16 = 44 bytes. An empty text encrypts to exactly that many, so
    // only fewer are refused; 54 bytes hold 10 of encrypted text, from offset 28.
    if (bytes.size() < overhead) {
        return std::nullopt;
    }

    const Key key = KeyFor(password, bytes.substr(0, saltSize));
    const Cipher cipher = StartCipher(key, bytes.substr(saltSize, nonceSize), Direction::Decrypt);
    std::string text = Transform(cipher, bytes.substr(saltSize + nonceSize, bytes.size() - overhead));

    std::string tag(bytes.substr(bytes.size() - tagSize));
    // The expected tag must be set before Finish, which compares it. The text is already decrypted
    // by then but is handed out only if the tag fits; a wrong password ends here as an empty
    // result, not an exception.
    Require(EVP_CIPHER_CTX_ctrl(cipher.get(), EVP_CTRL_GCM_SET_TAG, tagSize, tag.data()) == 1);
    return Finish(cipher) ? std::optional(std::move(text)) : std::nullopt;
}

}  // namespace

std::string Seal(std::string_view text, const SaveSettings& settings) {
    const std::string content = settings.encryption == EncryptionType::AES
                                    ? std::string(aesHeader).append(Encrypt(text, settings.password))
                                    : std::string(plainHeader).append(text);
    return DigestLine(content) + content;
}

bool IsIntact(std::string_view bytes) {
    // The size is tested first, because substr throws when its start lies past the end. Bytes with
    // nothing after the digest line are refused too.
    return bytes.size() > digestLineSize && bytes.starts_with(DigestLine(bytes.substr(digestLineSize)));
}

std::optional<std::string> Unseal(std::string_view bytes, const SaveSettings& settings) {
    const bool isEncrypted = settings.encryption == EncryptionType::AES;
    const std::string_view header = isEncrypted ? aesHeader : plainHeader;
    // Needs bytes that passed IsIntact: with fewer than 65, substr would throw std::out_of_range.
    const std::string_view content = bytes.substr(digestLineSize);
    if (!content.starts_with(header)) {
        return std::nullopt;
    }

    const std::string_view body = content.substr(header.size());
    return isEncrypted ? Decrypt(body, settings.password) : std::string(body);
}

}  // namespace Engine::SaveEnvelope
