// The mini roulette's entry scene, loaded from the lobby behind the loading screen: it opens the
// tables socket, lays out a tile per table (name, currency, max bet or "NO LIMIT", required level; a
// table above the player's level is grey and its tap does nothing) and, on a tap, asks the server
// whether the player may take the table: yes stores it in RouletteData and loads the table scene
// (the loading screen stays up for it), no says that he plays at another table. A list that does not
// come within kTimeoutSeconds of the socket being opened, an answer that does not come within as long
// after the tap, and a closed socket end the visit: "Disconnected from the roulette server", then the
// lobby. A second list adds its tiles after the first's. The application going to the background
// returns to the lobby. Main thread only.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "bets/roulette/RouletteTablesService.h"
#include "platform/engine/Component.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Template.h"
#include "platform/rx/Subject.h"
#include "platform/toolkit/Button.h"
#include "platform/toolkit/GreyscaleEffect.h"
#include "platform/toolkit/Image.h"
#include "platform/toolkit/Text.h"

namespace game {

class RouletteTable : public platform::Component {
public:
    platform::Ref<platform::Button> button;
    platform::Ref<platform::Image> tableImage;
    platform::Ref<platform::GreyscaleEffect> tableGrayscaleEffect;
    platform::Sprite coinsTableSprite = "MiniRoulette/table_coins";
    platform::Sprite tokensTableSprite = "MiniRoulette/table_tokens";
    platform::Ref<platform::Text> maxStakeText;
    platform::Ref<platform::Text> requiredLevelText;
    platform::Ref<platform::GreyscaleEffect> maxStakeLabelGrayscaleEffect;
    platform::Ref<platform::Text> label;

    void Init(const RouletteTableModel& table);
    platform::Observable<platform::Unit> OnTableClick() const;
};

class RouletteTablesController : public platform::Component {
public:
    static constexpr double kTimeoutSeconds = 10;
    // "Disconnected from the roulette server".
    static constexpr const char* kDisconnectedKey = "MINI_ROULETTE_DISCONNECTED";

    std::string sceneReference;
    platform::Template<RouletteTable> rouletteTableTemplate;
    platform::Ref<platform::GameObject> tablesContainer;

    void SpawnTables(const std::vector<RouletteTableModel>& tables);
    void OnAvailabilityResponse(bool available);
    void SelectTable(const RouletteTableModel& table);

    const std::vector<platform::Ref<RouletteTable>>& tiles() const { return _tiles; }
    RouletteTablesService* service() const { return _rouletteTablesListService.get(); }

protected:
    void Start() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;

private:
    void OnDisconnected(const std::string& why);
    void Await(const char* what);
    void StopWaiting();
    platform::Routine Timeout(std::string what);

    std::unique_ptr<RouletteTablesService> _rouletteTablesListService;
    std::optional<RouletteTableModel> _selectedTableModel;
    std::vector<platform::Ref<RouletteTable>> _tiles;
    std::optional<platform::RoutineHandle> _timeout;
    bool _listSeen = false;
    bool _leaving = false;
};

}  // namespace game
