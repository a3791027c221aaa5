// AES with a 128-bit key in CBC mode, over OpenSSL, and random bytes from OpenSSL's secure generator.
// Encrypt pads with PKCS7 unless told not to (a plaintext of whole blocks then gets a full block of
// padding). Keys and vectors are checked before any work: "Invalid key size", "Invalid IV size".
// Thread-safe; nothing here logs its inputs.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace platform {

class CryptoError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Aes128Cbc {
public:
    static constexpr std::size_t kKeySize = 16;
    static constexpr std::size_t kBlockSize = 16;

    // Byte strings in and out (std::string holds any bytes).
    static std::string Encrypt(std::string_view key, std::string_view iv, std::string_view plain, bool pkcs7 = true);
    // Throws CryptoError when the padding is not valid PKCS7 (a wrong key, a damaged message).
    static std::string Decrypt(std::string_view key, std::string_view iv, std::string_view cipher, bool pkcs7 = true);
};

// n bytes from the operating system's secure generator, through OpenSSL.
std::string SecureRandomBytes(std::size_t n);

}  // namespace platform
