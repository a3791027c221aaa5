// A test's own game server on loopback, with the client set up to talk to it: the build description
// points the REST address at the server (a development build, version code 142), the shipped
// language files are loaded, and every process-wide cache of addresses is reset around the test.
#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "support/FrameDriver.h"
#include "support/LoopbackHttpServer.h"
#include "support/TempDir.h"

namespace testsupport {

class GameServerTest : public ::testing::Test {
protected:
    GameServerTest();
    ~GameServerTest() override;

    // Points the build description at another base address (a closed port, say).
    void UseBaseUrl(const std::string& baseUrl, bool development = true);
    // Starts the localisation (English selected) as the first scene would.
    void StartLocalisation();
    // Ticks frames until the predicate holds; fails the test when it never does.
    void TickUntil(const std::function<bool()>& done, const char* what);

    TempDir dir;
    FrameDriver frames;
    LoopbackHttpServer server;
};

}  // namespace testsupport
