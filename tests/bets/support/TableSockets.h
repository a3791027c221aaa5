// The table games' socket tests: the session's token, the bets address pointed at a loopback
// websocket server, a service opened until the server has it, and the log.
#pragma once

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>

#include "foundation/AccessToken.h"
#include "foundation/config/ServerConfigManager.h"
#include "support/LogCapture.h"
#include "support/LoopbackWebSocketServer.h"
#include "support/game/GameServerFixture.h"

namespace betstest {

class TableSocketsTest : public testsupport::GameServerTest {
protected:
    TableSocketsTest() {
        game::AccessToken::Set("player-token");
        game::ServerConfigManager::UpdateServerOverrides(true, "", ws.Url(""), "");
    }

    static std::string Envelope(const std::string& event, const std::string& data) {
        return nlohmann::json{{"event", event}, {"data", data}}.dump();
    }

    template <class Service>
    void Open(Service& service) {
        bool opened = false;
        auto watch = service.OnConnectedObservable().Subscribe([&](bool) { opened = true; });
        service.Connect();
        TickUntil([&] { return opened; }, "the socket opens");
        ASSERT_TRUE(ws.WaitForOpenConnections(1));
    }

    testsupport::LoopbackWebSocketServer ws;
    testsupport::LogCapture log;
};

}  // namespace betstest
