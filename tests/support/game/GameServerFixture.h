// A test's own game server on loopback, with the client set up to talk to it: the build description
// points the REST address at the server (a development build, version code 142), the shipped
// language files are loaded, the preferences are the test's own, and every process-wide cache of
// addresses is reset around the test.
// Spin reports are encrypted with the test key (whatever the machine's own key setting says), and
// DecryptSpinReport reads a posted one back as the game server would.
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "support/FrameDriver.h"
#include "support/LoopbackHttpServer.h"
#include "support/TempDir.h"
#include "support/game/ScopedEnvironment.h"

namespace testsupport {

class GameServerTest : public ::testing::Test {
public:
    // The spin-report key of every test; never the key of a real build.
    static constexpr const char* kSpinReportTestKey = "test-spin-key-16";

    // A posted spin report's plain text: the body's first 16 bytes as the vector, the rest decrypted
    // with the key. Throws platform::CryptoError when the body is not such a message.
    static std::string DecryptSpinReport(const std::string& body, const std::string& key = kSpinReportTestKey);

protected:
    GameServerTest();
    ~GameServerTest() override;

    // Points the build description at another base address (a closed port, say), and its chat address
    // (the notifications socket's server) at the given one.
    void UseBaseUrl(const std::string& baseUrl, bool development = true,
                    const std::string& chatUrl = "ws://127.0.0.1:1");
    // Starts the localisation (English selected) as the first scene would.
    void StartLocalisation();
    // Ticks frames until the predicate holds; fails the test when it never does.
    void TickUntil(const std::function<bool()>& done, const char* what);
    // The same in zero-length frames, for a wait on the server: no game time passes meanwhile.
    void TickStillUntil(const std::function<bool()>& done, const char* what);
    // Ticks zero-length frames until the server has had `count` requests for the method and path, so a
    // test counts what arrived, not what had arrived by the time it looked.
    void TickUntilRequested(const std::string& method, const std::string& path, std::size_t count, const char* what);
    // The requests the server has had for the method and path.
    std::size_t RequestsFor(const std::string& method, const std::string& path) const;
    // A second server that keeps connections alive, as a real game server does, with the build's
    // address pointed at it; it answers the start-up call "GET /". Made on the first call.
    LoopbackHttpServer& KeptAliveServer();
    // One call to the kept-alive server, so the client's pool holds a connection to it and the next
    // call goes out on a reused one.
    void WarmUpKeptAliveConnection();

    // The developer's own key setting would win over the test key.
    ScopedEnvironment keySetting{"KV_SPIN_REPORT_KEY"};
    TempDir dir;
    FrameDriver frames;
    LoopbackHttpServer server;
    std::unique_ptr<LoopbackHttpServer> keptAlive;  // made by KeptAliveServer
};

}  // namespace testsupport
