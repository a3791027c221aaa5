/*
 * Builds the encrypted spin report: DoEncryptAes draws a vector, looks up the key, lets Cipher
 * check both, and joins the vector to the ciphertext. A 20-byte text is padded to 32 bytes and
 * leaves as 48 with the vector in front.
 */
#include "foundation/crypto/AesEncryptor.h"

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <stdexcept>

#include "foundation/config/BuildInfo.h"
#include "foundation/json/JsonSettings.h"
#include "platform/crypto/Aes128Cbc.h"
#include "platform/engine/Engine.h"
#include "platform/services/Resources.h"

namespace game {

namespace {

struct SpinReportKey {
    std::string key;
};
JSON_RECORD(SpinReportKey, key)

bool IsAsciiKey(std::string_view key) {
    // Without the cast, a signed char of a non-ASCII byte would be negative and pass the
    // comparison.
    return key.size() == AesEncryptor::KeySize &&
           std::all_of(key.begin(), key.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// The shipped key of a development build, or nothing when the build ships none. The resource's own
// text never reaches an error message: it is the secret.
std::optional<std::string> ShippedKey() {
    auto text = platform::Engine::Current().Service<platform::Resources>().LoadText(AesEncryptor::KeyResource);
    if (!text) return std::nullopt;
    try {
        return JsonSettings::Deserialize<SpinReportKey>(*text).key;
    } catch (const std::exception&) {
        throw std::runtime_error(std::string("The spin-report key resource \"") + AesEncryptor::KeyResource +
                                 "\" is malformed");
    }
}

}  // namespace

AesEncryptor::Cipher::Cipher(std::string_view key, std::string_view iv) {
    if (!IsAsciiKey(key)) throw platform::CryptoError("Invalid key size");
    if (iv.size() != IvSize) throw platform::CryptoError("Invalid IV size");
    // Copies both views, so the temporary string returned by Key may end once the cipher is built.
    key_ = key;
    iv_ = iv;
}

std::string AesEncryptor::DoEncryptAes(std::string_view plainText) {
    const std::string iv = GenerateInitializationVector();
    const Cipher cipher(Key(), iv);
    return iv + Encrypt(plainText, cipher);
}

std::string AesEncryptor::Key() {
    // The value's length is not checked here; Cipher refuses a wrong one. A set key also means the
    // build description is not consulted.
    if (const char* set = std::getenv(KeySetting); set && *set) return set;
    if (BuildInfo::Get().isDevelopmentEnvironment) {
        // A missing resource falls through to the error below, while a malformed one throws its
        // own from ShippedKey.
        if (auto shipped = ShippedKey()) return *shipped;
    }
    throw std::runtime_error(std::string("No spin-report key for this build: set ") + KeySetting);
}

std::string AesEncryptor::GenerateInitializationVector() { return platform::SecureRandomBytes(IvSize); }

std::string AesEncryptor::Encrypt(std::string_view plainBytes, const Cipher& cipher) {
    return platform::Aes128Cbc::Encrypt(cipher.key_, cipher.iv_, plainBytes);
}

}  // namespace game
