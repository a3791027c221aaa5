// The pot-bets tables list, the entry scene of the game, loaded from the lobby behind the loading
// screen. It opens the tables list socket (the loading screen goes on its first opening), lays out a
// tile per table and follows their counters; a tap asks the server whether the player may take that
// table: yes loads the table scene, no clears the chosen table and says that he plays at another
// table. An answer that does not come within kAvailabilityTimeoutSeconds, like a closed socket,
// ends the visit: "Disconnected from the bets server", then the lobby; once the screen is leaving, a
// close shows nothing more. The application going to the background returns to the lobby.
// A repeated list or a counter of a table without a tile changes nothing. Main thread only.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "bets/betting/BetTable.h"
#include "bets/betting/BetsTablesListService.h"
#include "platform/engine/Component.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Template.h"

namespace game {

class BetTablesListController : public platform::Component {
public:
    static constexpr double kAvailabilityTimeoutSeconds = 10;
    // "Disconnected from the bets server".
    static constexpr const char* kDisconnectedKey = "BETS_DISCONNECTED";

    platform::Template<BetTable> tileTemplate;
    // The downloadable table scene.
    std::string sceneReference;
    platform::Ref<platform::GameObject> tablesContainer;
    platform::Ref<platform::GameObject> progressBar;

    void OnBetsTableClick(const BetsTable& table);
    void OnAvailabilityResponse(bool available);
    void NavigateToBetsScene();

    const std::map<std::int32_t, platform::Ref<BetTable>>& tiles() const { return _betsTablesDictionary; }
    BetsTablesListService* service() const { return _betsTablesListService.get(); }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;

private:
    void OnTablesList(const std::vector<BetsTable>& tables);
    void OnCountersUpdate(const std::vector<BetsTableUpdate>& updates);
    void OnDisconnected();
    void BackToLobby();
    platform::Routine AwaitAvailability();

    std::unique_ptr<BetsTablesListService> _betsTablesListService;
    std::map<std::int32_t, platform::Ref<BetTable>> _betsTablesDictionary;
    bool _leaving = false;
    std::optional<platform::RoutineHandle> _availabilityTimeout;
};

}  // namespace game
