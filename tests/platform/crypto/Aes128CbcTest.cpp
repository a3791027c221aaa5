// The cipher against the published AES-128 CBC vectors, padding, and the checks on key and vector.
#include <gtest/gtest.h>

#include "platform/crypto/Aes128Cbc.h"

using platform::Aes128Cbc;

namespace {
// Turns each pair of hex digits into one raw byte, so "2b7e" gives 0x2b and 0x7e. The loop needs
// two digits per step, so an odd last digit is dropped.
std::string Hex(std::string_view hex) {
    std::string out;
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2) out.push_back(static_cast<char>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16)));
    return out;
}
}  // namespace

// NIST SP 800-38A, F.2.1 (CBC-AES128.Encrypt), four blocks, no padding.
TEST(Aes128Cbc, MatchesThePublishedVectors) {
    const auto key = Hex("2b7e151628aed2a6abf7158809cf4f3c");
    const auto iv = Hex("000102030405060708090a0b0c0d0e0f");
    const auto plain = Hex(
        "6bc1bee22e409f96e93d7e117393172aae2d8a571e03ac9c9eb76fac45af8e5130c81c46a35ce411e5fbc1191a0a52eff69f2445df4f9b17ad2b417be66c3710");
    const auto expected = Hex(
        "7649abac8119b246cee98e9b12e9197d5086cb9b507219ee95db113a917678b273bed6b8e3c1743b7116e69e222295163ff1caa1681fac09120eca307586e1a7");
    // The final false turns padding off, so 64 bytes in must give exactly 64 out. Each direction
    // is compared with the vectors separately, since a round trip alone would also pass if both
    // shared the same mistake.
    EXPECT_EQ(Aes128Cbc::Encrypt(key, iv, plain, false), expected);
    EXPECT_EQ(Aes128Cbc::Decrypt(key, iv, expected, false), plain);
}

TEST(Aes128Cbc, PaddingAddsUpToAFullBlockAndRoundTrips) {
    const std::string key = "0123456789abcdef";
    const std::string iv(16, '\x01');
    // The lengths sit on both sides of the block boundary: 15 bytes fill up to 16, while 16 grow
    // to 32 because padding always adds at least one byte.
    for (std::size_t length : {0u, 1u, 15u, 16u, 17u, 100u}) {
        SCOPED_TRACE(length);
        std::string plain(length, 'x');
        auto cipher = Aes128Cbc::Encrypt(key, iv, plain);
        EXPECT_EQ(cipher.size(), (length / 16 + 1) * 16);
        EXPECT_EQ(Aes128Cbc::Decrypt(key, iv, cipher), plain);
    }
}

TEST(Aes128Cbc, RejectsBadKeysVectorsAndDamagedMessages) {
    const std::string iv(16, '\0');
    for (std::string key : {"", "short", "0123456789abcdef0"}) {
        try {
            Aes128Cbc::Encrypt(key, iv, "x");
            // Reached only when Encrypt returns instead of throwing.
            ADD_FAILURE() << "accepted a key of " << key.size() << " bytes";
        } catch (const platform::CryptoError& e) {
            EXPECT_STREQ(e.what(), "Invalid key size");
        }
    }
    try {
        Aes128Cbc::Encrypt("0123456789abcdef", "iv", "x");
        ADD_FAILURE() << "accepted a short vector";
    } catch (const platform::CryptoError& e) {
        EXPECT_STREQ(e.what(), "Invalid IV size");
    }
    auto cipher = Aes128Cbc::Encrypt("0123456789abcdef", iv, "secret");
    // CBC itself cannot tell a wrong key; the garbled last block shows up as bad padding. Fixed
    // inputs keep that result repeatable.
    EXPECT_THROW(Aes128Cbc::Decrypt("fedcba9876543210", iv, cipher), platform::CryptoError);
    // Ten bytes are not a whole number of 16-byte blocks.
    EXPECT_THROW(Aes128Cbc::Decrypt("0123456789abcdef", iv, "not blocks"), platform::CryptoError);
}

TEST(SecureRandom, GivesFreshBytes) {
    auto a = platform::SecureRandomBytes(16);
    auto b = platform::SecureRandomBytes(16);
    EXPECT_EQ(a.size(), 16u);
    // Two equal 16-byte draws are practically impossible, so equality means repeated output.
    EXPECT_NE(a, b);
}
