// The table games' screens' client: the store tests' signed-in player (id 17, level 5, 5000 coins, 100
// tokens) and interface layers, the bets address pointed at a loopback websocket server that plays
// the game's server, both games' tables list and table scenes registered under their references, a lobby
// that is only a name, and the device clock fixed where a test sets it.
#pragma once

#include <nlohmann/json.hpp>

#include <string>

#include "platform/engine/Engine.h"
#include "platform/services/Device.h"
#include "store/support/StoreFixture.h"
#include "support/LoopbackWebSocketServer.h"

namespace betstest {

class BetsFixture : public storetest::StoreFixture {
protected:
    static constexpr std::int64_t kDeviceNow = 1'800'000'000'000;

    BetsFixture();
    ~BetsFixture() override;

    static std::string Envelope(const std::string& event, const std::string& data) {
        return nlohmann::json{{"event", event}, {"data", data}}.dump();
    }
    static platform::Device& device() { return platform::Engine::Current().Service<platform::Device>(); }
    std::string ActiveScene() { return frames.engine().scenes().ActiveSceneName(); }
    // Loads the scene and ticks until the server has its socket open.
    void OpenScene(const std::string& scene);
    // Pushes the envelopes and ticks until the client has had them all and delivered them.
    void Push(std::initializer_list<std::string> envelopes);

    testsupport::LoopbackWebSocketServer ws;
};

}  // namespace betstest
