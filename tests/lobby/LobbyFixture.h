// The lobby tests' client: a loopback game server for the slot list, preferences in a temporary
// folder, the device clock and the server-anchored clock fixed on the same UTC day, English texts,
// a signed-in player, and the lobby's managers made with the test's own machines before the lobby
// scene loads. Game state is reset around each test.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "foundation/model/SlotData.h"
#include "foundation/model/User.h"
#include "lobby/slots/SlotsListView.h"
#include "platform/services/Device.h"
#include "platform/services/OnDemandContent.h"
#include "platform/services/Preferences.h"
#include "platform/services/RemoteConfigService.h"
#include "platform/toolkit/Button.h"
#include "support/LogCapture.h"
#include "support/game/GameServerFixture.h"

namespace lobbytest {

inline constexpr std::int64_t kServerTime = 1798372800000;  // 2026-12-27 12:00:00 UTC
inline constexpr std::int64_t kDeviceTime = 1798380000000;  // 2026-12-27 14:00:00 UTC

// A built-in machine whose scene is "Scenes/Machine{id}".
game::SlotData Machine(std::int32_t id, const std::string& name);
// The server's description of a machine, as the slot list carries it.
std::string SlotJson(std::int32_t id, bool enabled, std::int64_t requiredLevel = 1, std::int32_t sortingOrder = 0);
std::string SlotListJson(const std::vector<std::string>& slots);

class LobbyTest : public testsupport::GameServerTest {
protected:
    LobbyTest();
    ~LobbyTest() override;

    platform::Preferences& prefs();
    platform::Device& device();
    platform::RemoteConfigService& remoteConfig();
    platform::OnDemandContent& content();

    // The signed-in player (id 5).
    game::User& SignIn(std::int32_t level = 10, std::int64_t coins = 1000, std::int64_t tokens = 0);
    // The lobby's managers with these machines (the first is the tutorial's when asked).
    void UseMachines(const std::vector<game::SlotData>& machines, std::optional<std::int32_t> tutorialSlotId = {});
    void ServeSlotList(const std::string& json);
    // Behind the loading screen, as sign-in does; ticks until the lobby took the loading screen down
    // or the critical error came.
    void EnterLobby();
    // A scene that records that it was built.
    void RegisterScene(const std::string& name);

    platform::Ref<game::SlotsListView> AllSlots() const;
    platform::Ref<game::SlotsListView> QuickPlay() const;
    // The machines a list shows, in order.
    static std::vector<std::int32_t> ShownIds(const game::SlotsListView& view);
    platform::Ref<game::SlotTile> TileOf(const game::SlotsListView& view, std::int32_t slotId) const;
    static std::vector<std::int32_t> Ids(const std::vector<game::SlotData>& slots);

    // The active button whose label reads the text, or none.
    platform::Ref<platform::Button> ButtonLabelled(const std::string& label) const;
    // Taps the middle of the object and runs the frame that delivers it.
    void Tap(const platform::GameObject& object);
    static std::string Screen();
    bool CriticalErrorShown();
    // The lobby's openings so far: each follows a slot list's answer.
    std::size_t MainMenuOpenings();
    std::string ActiveScene();

    testsupport::LogCapture logs;
    std::vector<std::string> builtScenes;
};

}  // namespace lobbytest
