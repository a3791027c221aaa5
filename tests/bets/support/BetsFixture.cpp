#include "bets/support/BetsFixture.h"

#include <chrono>

#include "bets/betting/BetsData.h"
#include "bets/betting/BetsScenes.h"
#include "bets/roulette/RouletteScenes.h"
#include "foundation/config/ServerConfigManager.h"
#include "platform/engine/GameObject.h"
#include "startup/scenes/StartupScenes.h"
#include "ui/windows/UiRoot.h"

namespace betstest {

BetsFixture::BetsFixture() {
    game::ServerConfigManager::UpdateServerOverrides(true, "", ws.Url(""), "");
    device().SetUtcNowMillis(kDeviceNow);
    Profile().level.SetValue(5);
    game::RegisterBetsScenes(frames.engine().scenes());
    game::RegisterRouletteScenes(frames.engine().scenes());
    frames.engine().scenes().Register(game::kLobbySceneAlias, [] { game::BuildUiRoot(); });
}

BetsFixture::~BetsFixture() { game::BetsData::Reset(); }

void BetsFixture::OpenScene(const std::string& scene) {
    const auto before = ws.HandshakeCount();
    frames.engine().scenes().LoadScene(scene);
    frames.Tick(2);
    TickStillUntil([&] { return ws.HandshakeCount() > before && ws.OpenConnections() == 1; }, "the socket opens");
    frames.Tick(2);
}

void BetsFixture::Push(std::initializer_list<std::string> envelopes) {
    const auto received = [this] {
        std::size_t count = 0;
        for (const auto& entry : log.Entries(platform::LogLevel::Info))
            count += entry.message.find("Websocket message:") != std::string::npos;
        return count;
    };
    auto before = received();
    for (const auto& text : envelopes) ws.Push(text);
    // Each arrival is logged ("Websocket message: ...") before it reaches the screen.
    TickStillUntil([&] { return received() >= before + envelopes.size(); }, "the pushed messages");
    // The socket's thread logs a message just before it hands it over: a moment of zero-length
    // frames lets the hand-over land, then the frames deliver what it queued.
    const auto settle = std::chrono::steady_clock::now() + std::chrono::milliseconds(30);
    TickStillUntil([&] { return std::chrono::steady_clock::now() >= settle; }, "the hand-over");
    TickStillUntil([&] { return frames.engine().mainThread().Empty(); }, "the deliveries");
    frames.Tick(2);
}

}  // namespace betstest
