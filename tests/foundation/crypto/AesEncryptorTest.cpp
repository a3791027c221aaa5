// The spin-report cipher: the message layout the game server expects (vector, then PKCS7 ciphertext),
// a fresh vector per message, key and vector checks, and where each build finds its key.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "foundation/crypto/AesEncryptor.h"
#include "platform/crypto/Aes128Cbc.h"
#include "platform/services/Resources.h"
#include "support/game/GameServerFixture.h"

using namespace game;
using testsupport::ScopedEnvironment;

namespace {

class Cipher : public testsupport::GameServerTest {
protected:
    void WriteKeyResource(const std::string& text) { std::ofstream(dir.path() / "spin_report_key.json") << text; }
    void RemoveKeyResource() { std::filesystem::remove(dir.path() / "spin_report_key.json"); }

    static std::string ErrorOf(const std::function<void()>& action) {
        try {
            action();
        } catch (const std::exception& e) {
            return e.what();
        }
        return "(no error)";
    }
};

}  // namespace

// Wrong sizes or a lost vector would make every report undecryptable at the server.
TEST_F(Cipher, MessageIsTheVectorThenThePaddedCiphertextOfTheText) {
    struct Case {
        std::string text;
        std::size_t size;
    };
    const Case cases[] = {
        {"", 32},                                // one block of padding alone
        {"0123456789abcdef", 48},                // a whole block gains a full padding block
        {"0123456789abcde", 32},                 // 15 bytes fit one block
        {"0123456789abcd\xc3\xab", 48},          // 15 characters, 16 UTF-8 bytes: bytes count
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const auto message = AesEncryptor::DoEncryptAes(c.text);
        ASSERT_EQ(message.size(), c.size);
        EXPECT_EQ(DecryptSpinReport(message), c.text);
    }
}

TEST_F(Cipher, EveryMessageHasItsOwnVector) {
    const auto a = AesEncryptor::DoEncryptAes("same text");
    const auto b = AesEncryptor::DoEncryptAes("same text");
    EXPECT_NE(a.substr(0, 16), b.substr(0, 16));
    EXPECT_NE(a.substr(16), b.substr(16));
    EXPECT_EQ(DecryptSpinReport(a), DecryptSpinReport(b));
    EXPECT_EQ(AesEncryptor::GenerateInitializationVector().size(), 16u);
}

// Checked before any encryption, with the texts the report's failure carries; the key itself never
// appears in them.
TEST_F(Cipher, KeysAndVectorsOfTheWrongSizeAreRefused) {
    const std::string iv(16, '\x01');
    struct Case {
        const char* name;
        std::string key;
        std::string iv;
        const char* error;
    };
    const Case cases[] = {
        {"15 characters", "123456789012345", iv, "Invalid key size"},
        {"17 characters", "12345678901234567", iv, "Invalid key size"},
        {"empty", "", iv, "Invalid key size"},
        {"16 bytes but 8 characters", "\xc4\x85\xc4\x85\xc4\x85\xc4\x85\xc4\x85\xc4\x85\xc4\x85\xc4\x85", iv,
         "Invalid key size"},
        {"15-byte vector", "0123456789abcdef", std::string(15, '\x01'), "Invalid IV size"},
        {"17-byte vector", "0123456789abcdef", std::string(17, '\x01'), "Invalid IV size"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ErrorOf([&] { (void)AesEncryptor::Cipher(c.key, c.iv); }), c.error);
    }
    // The same check through the build's key.
    WriteKeyResource(R"({"key":"short-key"})");
    EXPECT_EQ(ErrorOf([] { AesEncryptor::DoEncryptAes("{}"); }), "Invalid key size");
}

// The key is a deployment setting: development builds may use the shipped one, the environment
// setting wins in any build, and a production build without a setting fails clearly.
TEST_F(Cipher, EachBuildFindsItsKeyInItsSetting) {
    RemoveKeyResource();  // the shipped development key alone
    const auto shipped = AesEncryptor::Key();
    EXPECT_EQ(shipped.size(), 16u);
    EXPECT_NE(shipped, kSpinReportTestKey);
    EXPECT_NO_THROW(AesEncryptor::DoEncryptAes("{}"));

    {
        ScopedEnvironment set("KV_SPIN_REPORT_KEY", "env-setting-key!");
        EXPECT_EQ(AesEncryptor::Key(), "env-setting-key!");
        EXPECT_EQ(DecryptSpinReport(AesEncryptor::DoEncryptAes("x"), "env-setting-key!"), "x");
    }

    UseBaseUrl(server.Url(""), /*development=*/false);
    const auto missing = ErrorOf([] { AesEncryptor::DoEncryptAes("{}"); });
    EXPECT_EQ(missing, "No spin-report key for this build: set KV_SPIN_REPORT_KEY");
    WriteKeyResource(R"({"key":"test-spin-key-16"})");  // a shipped file never counts in production
    EXPECT_EQ(ErrorOf([] { AesEncryptor::Key(); }), missing);
    {
        ScopedEnvironment set("KV_SPIN_REPORT_KEY", "production-key-1");
        EXPECT_EQ(AesEncryptor::Key(), "production-key-1");
    }
}

TEST_F(Cipher, MalformedKeyResourceFailsWithoutShowingItsText) {
    WriteKeyResource(R"({"key": ["s3cret-s3cret-16"]})");
    const auto error = ErrorOf([] { AesEncryptor::Key(); });
    EXPECT_EQ(error, "The spin-report key resource \"spin_report_key\" is malformed");
}
