/*
 * Lists the roulette tables as tiles and takes the player to the chosen one once the server
 * reports it available. A click leads through the loading screen and the availability request to
 * OnAvailabilityResponse, then SelectTable stores the table's data and loads its scene. One
 * timeout at a time covers the awaited answer. The _leaving flag, set on every way out, keeps a
 * later click, answer, pause or disconnect from starting another.
 */
#include "bets/roulette/RouletteTablesController.h"

#include "bets/common/ReturnToLobby.h"
#include "bets/common/RouletteData.h"
#include "foundation/GameData.h"
#include "foundation/format/EngineeringNotation.h"
#include "foundation/i18n/I18n.h"
#include "platform/engine/GameObject.h"
#include "startup/common/Placeholders.h"
#include "platform/services/Log.h"
#include "platform/services/OnDemandContent.h"
#include "ui/dialogs/DialogBuilder.h"
#include "ui/loading/LoadingScreenManager.h"
#include "ui/navigation/NavigationManager.h"

namespace game {

using platform::Unit;

namespace {

std::int32_t PlayerLevel() {
    const auto& user = GameData::User();
    // Without a user or profile the level counts as 0, so tables that require more are locked.
    return user && user->profile ? user->profile->level.Value() : 0;
}

std::string WithValue(const std::string& key, const std::string& value) { return FormatPlaceholders(I18n::Get(key), {value}); }

}  // namespace

void RouletteTable::Init(const RouletteTableModel& table) {
    gameObject().SetName("RouletteTable" + std::to_string(table.id));
    if (tableImage) tableImage->SetSprite(table.betCurrency == BetCurrency::COINS ? coinsTableSprite : tokensTableSprite);
    // Reaching the level is enough: level 5 opens a level 5 table, level 4 does not. SpawnTables
    // repeats this comparison for clicks, so the two must stay in step.
    const bool locked = PlayerLevel() < table.level;
    if (tableGrayscaleEffect) tableGrayscaleEffect->SetEnabled(locked);
    if (maxStakeLabelGrayscaleEffect) maxStakeLabelGrayscaleEffect->SetEnabled(locked);
    if (maxStakeText)
        maxStakeText->SetText(table.maxBet ? WithValue("MINI_ROULETTE_MAX_BET", EngineeringNotation::Convert(static_cast<double>(*table.maxBet), 4))
                                           : I18n::Get("BETS_NO_LIMIT"));
    if (requiredLevelText) requiredLevelText->SetText(WithValue("BETS_TABLE_LEVEL", std::to_string(table.level)));
    if (label) label->SetText(platform::EscapeRichText(table.name));
}

platform::Observable<Unit> RouletteTable::OnTableClick() const {
    // The empty observable lets callers subscribe without checking for a button.
    return button ? button->onClick() : platform::Observable<Unit>::Empty();
}

void RouletteTablesController::Start() {
    _rouletteTablesListService = std::make_unique<RouletteTablesService>();
    auto& service = *_rouletteTablesListService;
    // Subscriptions come before Connect so that no early event is missed.
    service.OnDisconnectedObservable().Subscribe([this](std::int32_t) { OnDisconnected("the socket closed"); }).AddTo(*this);
    service.OnTableListResponse().Subscribe([this](const std::vector<RouletteTableModel>& t) { SpawnTables(t); }).AddTo(*this);
    service.OnAvailabilityCheck().Subscribe([this](bool available) { OnAvailabilityResponse(available); }).AddTo(*this);
    service.Connect();
    // From the connection asked: a socket that never opens waits no longer than one that sends nothing.
    Await("the tables list");
}

void RouletteTablesController::SpawnTables(const std::vector<RouletteTableModel>& tables) {
    // Only the first list ends the wait. A later one may arrive during an availability check,
    // whose timeout must keep running.
    if (!_listSeen) StopWaiting();
    _listSeen = true;
    const auto level = PlayerLevel();
    for (const auto& table : tables) {
        if (!rouletteTableTemplate) break;
        auto tile = rouletteTableTemplate.Instantiate(tablesContainer ? tablesContainer : gameObject().ref());
        tile->Init(table);
        _tiles.push_back(tile);
        // A locked tile is shown but gets no click handler.
        if (level < table.level) continue;
        tile->OnTableClick()
            .Subscribe([this, table](Unit) {
                // A set timeout means an answer is pending; ignoring clicks then keeps the
                // selected table the one that was asked about.
                if (_leaving || _timeout) return;
                _selectedTableModel = table;
                LoadingScreenManager::ShowLoadingScreen(LoadingScreenType::NORMAL_LOADING_SCREEN, [this, id = table.id] {
                    // Checked again because the screen may have begun leaving between the click
                    // and this callback.
                    if (_leaving) return;
                    _rouletteTablesListService->CheckTableAvailability(id);
                    Await("whether the table is free");
                });
            })
            .AddTo(*this);
    }
    LoadingScreenManager::HideLoadingScreen();
}

void RouletteTablesController::OnAvailabilityResponse(bool available) {
    StopWaiting();
    if (_leaving || !_selectedTableModel) return;
    if (available) {
        SelectTable(*_selectedTableModel);
        return;
    }
    // The player stays on the list and can pick another table.
    LoadingScreenManager::HideLoadingScreen();
    DialogBuilder(I18n::Get("INFORMATION"), I18n::Get("PLAYING_ON_ANOTHER_TABLE_ERROR"), true).Simple([] {}, "").Show();
}

void RouletteTablesController::SelectTable(const RouletteTableModel& table) {
    try {
        RouletteData::SetTableData(table.id, table.maxBet, table.betCurrency, table.availableBets);
    } catch (const std::exception& e) {
        // _leaving is still false here, so the list stays usable after a failure.
        platform::Log::Error(std::string("The roulette table cannot be taken: ") + e.what());
        LoadingScreenManager::HideLoadingScreen();
        return;
    }
    // Set before loading, so a socket that closes meanwhile does not send the player to the lobby.
    _leaving = true;
    // The loading screen stays up: the table hides it once its socket opens.
    if (!platform::OnDemandContent::current().LoadScene(sceneReference, 100)) NavigationManager::OnSceneLoadFailed();
}

void RouletteTablesController::Await(const char* what) {
    // Stops the previous timeout first, so an old one cannot fire during the new wait.
    StopWaiting();
    _timeout = StartRoutine(Timeout(what));
}

void RouletteTablesController::StopWaiting() {
    if (_timeout) StopRoutine(*_timeout);
    _timeout.reset();
}

// The text is taken by value because the coroutine uses it after the caller has returned.
platform::Routine RouletteTablesController::Timeout(std::string what) {
    co_await platform::WaitSecondsRealtime{kTimeoutSeconds};
    // Cleared first, because OnDisconnected calls StopWaiting, which would otherwise stop this
    // routine while it is running.
    _timeout.reset();
    OnDisconnected("no answer on " + what);
}

void RouletteTablesController::OnDisconnected(const std::string& why) {
    if (_leaving) return;
    _leaving = true;
    StopWaiting();
    platform::Log::Warning("The roulette tables list ends: " + why);
    ReturnToLobby(I18n::Get(kDisconnectedKey), false);
}

void RouletteTablesController::OnApplicationPause(bool paused) {
    if (!paused || _leaving) return;
    _leaving = true;
    ReturnToLobby();
}

void RouletteTablesController::OnDestroy() {
    // Set before Disconnect, so a close reported from there does not trigger a return to the
    // lobby. The service is null if Start never ran.
    _leaving = true;
    if (_rouletteTablesListService) _rouletteTablesListService->Disconnect();
}

}  // namespace game
