// The cipher of the spin report: the report's JSON text becomes the 16-byte initialisation vector
// followed by its AES-128-CBC ciphertext (PKCS7), a fresh vector per message, so that the game server,
// which holds the same key, reads the vector from the first 16 bytes. The slot endpoint calls it once
// per report, on the main thread. The key is a deployment setting and never appears in a log or an error.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace game {

class AesEncryptor {
public:
    AesEncryptor() = delete;

    static constexpr std::size_t KeySize = 16;
    static constexpr std::size_t IvSize = 16;
    // The environment setting that supplies the key in any build; it wins over the shipped resource.
    static constexpr const char* KeySetting = "KV_SPIN_REPORT_KEY";
    // The resource {"key": "..."} that development builds ship; production builds never read it.
    static constexpr const char* KeyResource = "spin_report_key";

    // AES-128-CBC with PKCS7 over one key and one vector. Made only from a key of exactly 16 ASCII
    // characters ("Invalid key size") and a vector of 16 bytes ("Invalid IV size"), before any work.
    class Cipher {
    public:
        Cipher(std::string_view key, std::string_view iv);

    private:
        friend class AesEncryptor;
        std::string key_;
        std::string iv_;
    };

    // The text's UTF-8 bytes encrypted under the build's key and a new vector: vector, then ciphertext.
    static std::string DoEncryptAes(std::string_view plainText);
    // The build's key: the environment setting, else (development builds only) the shipped resource.
    // Throws std::runtime_error naming the setting when there is none.
    static std::string Key();
    // 16 bytes from the secure random generator.
    static std::string GenerateInitializationVector();
    // The whole input in one final-block operation; a multiple of 16 bytes gains a full padding block.
    static std::string Encrypt(std::string_view plainBytes, const Cipher& cipher);
};

}  // namespace game
