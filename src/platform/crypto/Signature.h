// Ed25519 signatures over OpenSSL, with keys as PEM texts: a fresh key pair, signing with the private
// half and checking with the public half. Signatures travel as lower-case hexadecimal. A key that
// cannot be read throws CryptoError ("Invalid private key", "Invalid public key"); a signature that
// does not match, or is not hexadecimal, is simply not valid. Thread-safe; nothing here logs a key.
#pragma once

#include <string>
#include <string_view>

#include "platform/crypto/Aes128Cbc.h"

namespace platform {

struct SigningKeyPair {
    std::string privatePem;
    std::string publicPem;
};

class Signature {
public:
    static SigningKeyPair GenerateKeyPair();
    // The signature of the bytes, as hexadecimal.
    static std::string Sign(std::string_view privatePem, std::string_view data);
    static bool Verify(std::string_view publicPem, std::string_view data, std::string_view signatureHex);
};

}  // namespace platform
