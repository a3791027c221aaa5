// A test's own stand-in game server, in the process on loopback, its players kept in the test's
// folder, and the REST calls of a player signed in on it.
#pragma once

#include <gtest/gtest.h>
#include <httplib.h>

#include <memory>
#include <string>

#include "apps/SpinReports.h"
#include "apps/game-server/StandInServer.h"
#include "foundation/json/JsonSettings.h"
#include "server/rest/AuthWS.h"
#include "support/FrameDriver.h"
#include "support/TempDir.h"

namespace standin {

class StandInSessionTest : public ::testing::Test {
protected:
    // What every test's server shares: the test spin-report key and the players file in the test's
    // folder, so that a restarted server finds the players of the last one.
    gameserver::ServerOptions BaseOptions() const {
        gameserver::ServerOptions options;
        options.spinReportKey = kKey;
        options.playersFile = dir.path() / "players.json";
        return options;
    }
    // Starts the server afresh (stopping the last one) with a new client; nobody is signed in.
    void Launch(const gameserver::ServerOptions& options) {
        client.reset();
        server.reset();
        server = std::make_unique<gameserver::StandInServer>(options);
        client = std::make_unique<httplib::Client>("127.0.0.1", server->Start(0));
    }
    // Signs the device in as a guest; its access token is the one the calls below carry.
    game::UserLoginResponse SignIn(const std::string& device = "device-1") {
        game::AuthLoginRequest request;
        request.providerUserId = device;
        request.authProviderToken = device;
        auto res = client->Post("/auth/login", game::JsonSettings::Serialize(request), "application/json");
        EXPECT_TRUE(res);
        if (!res) return {};
        EXPECT_EQ(res->status, 200) << res->body;
        auto login = game::JsonSettings::Deserialize<game::UserLoginResponse>(res->body);
        token = login.accessToken;
        return login;
    }
    void StartServer(const gameserver::ServerOptions& options, const std::string& device = "device-1") {
        Launch(options);
        SignIn(device);
    }

    httplib::Headers Bearer() const { return {{"Authorization", "Bearer " + token}}; }
    httplib::Result Post(const std::string& path, const std::string& body = "") {
        return client->Post(path, Bearer(), body, "application/json");
    }
    httplib::Result Get(const std::string& path) { return client->Get(path, Bearer()); }

    testsupport::FrameDriver frames;  // the client's clock, for what is due now
    testsupport::TempDir dir;
    std::unique_ptr<gameserver::StandInServer> server;
    std::unique_ptr<httplib::Client> client;
    std::string token;
};

}  // namespace standin
