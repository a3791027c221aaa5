/*
 * Sets the game client up against a loopback HTTP server. The constructor lays a per-test folder
 * over the shared test data, and the build info and report key written there steer the client to
 * that server. The tick helpers run frames until a condition holds and otherwise record a test
 * failure. Token and configuration state is static, so it is cleared at both ends of a test.
 */
#include "support/game/GameServerFixture.h"

#include <fstream>

#include "foundation/AccessToken.h"
#include "foundation/config/BuildInfo.h"
#include "foundation/config/ServerConfigManager.h"
#include "foundation/i18n/I18n.h"
#include "platform/crypto/Aes128Cbc.h"
#include "platform/net/HttpClient.h"
#include "platform/services/Preferences.h"
#include "platform/services/Resources.h"

namespace testsupport {

GameServerTest::GameServerTest() {
    auto& resources = frames.engine().Service<platform::Resources>();
    resources.SetRoot(KV_TEST_DATA_DIR);
    resources.SetOverlay(dir.path());
    // The test's own store: tests run side by side, and a consent or sign-in one of them stores must
    // never reach another.
    frames.engine().SetService(std::make_shared<platform::Preferences>(dir.path() / "prefs.json"));
    // The empty target leaves out the default "/", so the base URL ends at the port.
    UseBaseUrl(server.Url(""));
    std::ofstream(dir.path() / "spin_report_key.json") << R"({"key":")" << kSpinReportTestKey << R"("})";
    game::AccessToken::Clear();
}

GameServerTest::~GameServerTest() {
    game::AccessToken::Clear();
    game::BuildInfo::Reset();
    game::ServerConfigManager::Reset();
}

// Rewrites the build info in the overlay folder and resets the static state with it. The URLs go
// into the JSON unescaped, so they must hold no quotes or backslashes. The stream is a temporary,
// so the file is closed by the end of the statement.
void GameServerTest::UseBaseUrl(const std::string& baseUrl, bool development, const std::string& chatUrl) {
    game::BuildInfo::Reset();
    game::ServerConfigManager::Reset();
    std::ofstream(dir.path() / "build_info.json")
        << R"({"versionCode":142,"versionName":"1.4.2","restUrl":")" << baseUrl << R"(","betsUrl":"ws://127.0.0.1:1",)"
        << R"("chatUrl":")" << chatUrl << R"(","isDevelopmentEnvironment":)" << (development ? "true" : "false")
        << R"(,"buildTime":"2026-12-27 12:00:00","displayName":"KV Slots",)"
        << R"("accountManagementUrl":"https://accounts.example.com/kvslots",)"
        << R"("partnerLinkHost":"www.example.com","partnerGameUrl":"https://varnhold.example.com/"})";
}

// The first call creates the server and moves the base URL to it. Later calls only return it, so
// they don't switch back after another UseBaseUrl.
LoopbackHttpServer& GameServerTest::KeptAliveServer() {
    if (!keptAlive) {
        keptAlive = std::make_unique<LoopbackHttpServer>(LoopbackHttpServer::Connections::KeepAlive);
        keptAlive->On("GET", "/", Reply::Ok(R"({"serverTime":1798372800000})"));
        UseBaseUrl(keptAlive->Url(""));
    }
    return *keptAlive;
}

// Waits for a whole exchange, so that the connection has already served one request. That request
// counts among the kept-alive server's own.
void GameServerTest::WarmUpKeptAliveConnection() {
    platform::HttpRequest request;
    request.url = KeptAliveServer().Url("/");
    auto exchange = frames.engine().Service<platform::HttpClient>().Send(std::move(request));
    TickUntil([&] { return exchange->IsDone(); }, "the call that warms the kept-alive connection");
    EXPECT_EQ(exchange->Result(), platform::HttpResult::Success) << exchange->ErrorText();
}

void GameServerTest::StartLocalisation() { platform::GameObject::Create("I18n")->AddComponent<game::I18n>(); }

// ADD_FAILURE doesn't end the test, so the caller's next lines still run after a timeout.
void GameServerTest::TickUntil(const std::function<bool()>& done, const char* what) {
    if (!frames.TickUntil(done)) ADD_FAILURE() << "never happened: " << what;
}

void GameServerTest::TickStillUntil(const std::function<bool()>& done, const char* what) {
    if (!frames.TickStillUntil(done)) ADD_FAILURE() << "never happened: " << what;
}

// The count is a total since the server started, not the number of new requests: after 2 earlier
// calls, waiting for one more means passing 3. RequestsFor looks at server, not at the kept-alive
// one.
void GameServerTest::TickUntilRequested(const std::string& method, const std::string& path, std::size_t count,
                                        const char* what) {
    if (!frames.TickStillUntil([&] { return RequestsFor(method, path) >= count; }))
        ADD_FAILURE() << "never happened: " << what << " (" << RequestsFor(method, path) << " of " << count << " "
                      << method << " " << path << ")";
}

std::size_t GameServerTest::RequestsFor(const std::string& method, const std::string& path) const {
    std::size_t count = 0;
    // Each comparison adds 0 or 1. The path is the decoded one, matched exactly.
    for (const auto& request : server.Requests()) count += request.method == method && request.path == path;
    return count;
}

// The body is the initialisation vector followed by the ciphertext: of 48 bytes, the first 16 are
// the vector and the other 32 are decrypted. Anything under 32 bytes throws, as it can't hold the
// vector and one cipher block.
std::string GameServerTest::DecryptSpinReport(const std::string& body, const std::string& key) {
    constexpr std::size_t iv = platform::Aes128Cbc::kBlockSize;
    if (body.size() < 2 * iv) throw platform::CryptoError("A spin report is at least two blocks long");
    return platform::Aes128Cbc::Decrypt(key, body.substr(0, iv), body.substr(iv));
}

}  // namespace testsupport
