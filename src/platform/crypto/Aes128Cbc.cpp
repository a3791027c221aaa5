#include "platform/crypto/Aes128Cbc.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <limits>
#include <memory>

namespace platform {

namespace {

using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

void Check(std::string_view key, std::string_view iv) {
    if (key.size() != Aes128Cbc::kKeySize) throw CryptoError("Invalid key size");
    if (iv.size() != Aes128Cbc::kBlockSize) throw CryptoError("Invalid IV size");
}

std::string Run(bool encrypt, std::string_view key, std::string_view iv, std::string_view input, bool pkcs7) {
    Check(key, iv);
    if (input.size() > static_cast<std::size_t>(std::numeric_limits<int>::max()) - Aes128Cbc::kBlockSize)
        throw CryptoError("Message too large");
    CipherContext ctx(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    if (!ctx) throw CryptoError("Cipher could not be created");
    const auto* k = reinterpret_cast<const unsigned char*>(key.data());
    const auto* v = reinterpret_cast<const unsigned char*>(iv.data());
    if (EVP_CipherInit_ex(ctx.get(), EVP_aes_128_cbc(), nullptr, k, v, encrypt ? 1 : 0) != 1)
        throw CryptoError("Cipher could not be initialised");
    EVP_CIPHER_CTX_set_padding(ctx.get(), pkcs7 ? 1 : 0);
    std::string out(input.size() + Aes128Cbc::kBlockSize, '\0');
    int written = 0;
    int total = 0;
    auto* o = reinterpret_cast<unsigned char*>(out.data());
    if (EVP_CipherUpdate(ctx.get(), o, &written, reinterpret_cast<const unsigned char*>(input.data()),
                         static_cast<int>(input.size())) != 1)
        throw CryptoError("Cipher failed");
    total = written;
    if (EVP_CipherFinal_ex(ctx.get(), o + total, &written) != 1)
        throw CryptoError(encrypt ? "Input is not a whole number of blocks" : "Invalid padding");
    total += written;
    out.resize(static_cast<std::size_t>(total));
    return out;
}

}  // namespace

std::string Aes128Cbc::Encrypt(std::string_view key, std::string_view iv, std::string_view plain, bool pkcs7) {
    return Run(true, key, iv, plain, pkcs7);
}

std::string Aes128Cbc::Decrypt(std::string_view key, std::string_view iv, std::string_view cipher, bool pkcs7) {
    return Run(false, key, iv, cipher, pkcs7);
}

std::string SecureRandomBytes(std::size_t n) {
    std::string out(n, '\0');
    if (n > static_cast<std::size_t>(std::numeric_limits<int>::max()) ||
        RAND_bytes(reinterpret_cast<unsigned char*>(out.data()), static_cast<int>(n)) != 1)
        throw CryptoError("The secure random generator failed");
    return out;
}

}  // namespace platform
