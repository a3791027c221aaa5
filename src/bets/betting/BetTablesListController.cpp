/*
 * Builds a tile per table from the service's list, keeps the counts current, and takes a tapped
 * table through an availability check into the bets scene. A tap raises the loading screen, sends
 * the question and starts a timeout; the answer either loads the scene or drops the choice and
 * shows a dialog. Lost connection, timeout, pause and scene change all end the screen through the
 * _leaving flag, which lets the first of them win.
 */
#include "bets/betting/BetTablesListController.h"

#include "bets/betting/BetsData.h"
#include "bets/common/ReturnToLobby.h"
#include "foundation/i18n/I18n.h"
#include "platform/engine/GameObject.h"
#include "platform/services/Log.h"
#include "platform/services/OnDemandContent.h"
#include "ui/dialogs/DialogBuilder.h"
#include "ui/loading/LoadingScreenManager.h"
#include "ui/navigation/NavigationManager.h"

namespace game {

using platform::Unit;

// Subscribes to everything before Start connects, so no early event of the connection is missed.
void BetTablesListController::Awake() {
    _betsTablesListService = std::make_unique<BetsTablesListService>();
    auto& service = *_betsTablesListService;
    service.OnConnectedObservable().Subscribe([](bool) { LoadingScreenManager::HideLoadingScreen(); }).AddTo(*this);
    service.OnDisconnectedObservable().Subscribe([this](std::int32_t) { OnDisconnected(); }).AddTo(*this);
    service.TablesListObservable()
        .Subscribe([this](const std::optional<std::vector<BetsTable>>& tables) {
            if (tables) OnTablesList(*tables);
        })
        .AddTo(*this);
    service.TablesCountersUpdateObservable()
        .Subscribe([this](const std::optional<std::vector<BetsTableUpdate>>& updates) {
            if (updates) OnCountersUpdate(*updates);
        })
        .AddTo(*this);
    service.CheckAvailabilityObservable().Subscribe([this](bool available) { OnAvailabilityResponse(available); }).AddTo(*this);
}

void BetTablesListController::Start() { _betsTablesListService->Connect(); }

void BetTablesListController::OnDestroy() {
    // Set before disconnecting, so a disconnect event raised by this very call does not start a
    // return to the lobby.
    _leaving = true;
    if (_betsTablesListService) _betsTablesListService->Disconnect();
}

void BetTablesListController::OnApplicationPause(bool paused) {
    if (paused) BackToLobby();
}

void BetTablesListController::OnTablesList(const std::vector<BetsTable>& tables) {
    if (progressBar) progressBar->SetActive(false);
    if (!_betsTablesDictionary.empty()) {
        platform::Log::Warning("The bets server sent its tables list again; the tiles stay as they are");
        return;
    }
    std::int32_t index = 0;
    for (const auto& table : tables) {
        // A repeated id gets no second tile and uses up no index: ids 7, 7, 9 make two tiles with
        // indexes 0 and 1.
        if (_betsTablesDictionary.contains(table.tableId)) continue;
        auto tile = tileTemplate.Instantiate(tablesContainer);
        _betsTablesDictionary[table.tableId] = tile;
        tile->Init(index++, table);
        tile->OnTableClickObservable().Subscribe([this](const BetsTable& t) { OnBetsTableClick(t); }).AddTo(*this);
    }
}

void BetTablesListController::OnCountersUpdate(const std::vector<BetsTableUpdate>& updates) {
    for (const auto& update : updates) {
        auto it = _betsTablesDictionary.find(update.tableId);
        // Counts for a table without a live tile are skipped; updates never create tiles.
        if (it == _betsTablesDictionary.end() || !it->second) continue;
        it->second->UpdatePlayersOnTable(update.usersOnTable);
        it->second->UpdatePlayersInQueue(update.usersInQueue);
    }
}

void BetTablesListController::OnBetsTableClick(const BetsTable& table) {
    // The table is captured by value because the callback may run after the caller's reference has
    // ended; by then the player may also have left, hence the check inside.
    LoadingScreenManager::ShowLoadingScreen(LoadingScreenType::NORMAL_LOADING_SCREEN, [this, table] {
        if (_leaving) return;
        BetsData::SetTableData(table);
        _betsTablesListService->CheckAvailability(table.tableId);
        // A new question replaces the running timeout, so an older one cannot cut the new wait
        // short.
        if (_availabilityTimeout) StopRoutine(*_availabilityTimeout);
        _availabilityTimeout = StartRoutine(AwaitAvailability());
    });
}

platform::Routine BetTablesListController::AwaitAvailability() {
    co_await platform::WaitSecondsRealtime{kAvailabilityTimeoutSeconds};
    // The handle is cleared first, as OnDisconnected would otherwise stop the routine it is being
    // called from.
    _availabilityTimeout.reset();
    platform::Log::Warning("The bets server did not answer whether the table is free");
    OnDisconnected();
}

void BetTablesListController::OnAvailabilityResponse(bool available) {
    // The timeout ends with any answer, even a refusal, or it would later throw the player out of
    // a list still in use.
    if (_availabilityTimeout) {
        StopRoutine(*_availabilityTimeout);
        _availabilityTimeout.reset();
    }
    if (_leaving) return;
    if (available) {
        NavigateToBetsScene();
        return;
    }
    // A refusal keeps the player on the list, so the table chosen by the tap is cleared and
    // _leaving stays false for another try.
    BetsData::Reset();
    LoadingScreenManager::HideLoadingScreen();
    DialogBuilder(I18n::Get("INFORMATION"), I18n::Get("PLAYING_ON_ANOTHER_TABLE_ERROR"), true).Simple([] {}, "").Show();
}

void BetTablesListController::NavigateToBetsScene() {
    // From here a dropped list connection or a pause no longer leads to the lobby while the scene
    // loads.
    _leaving = true;
    // The loading screen stays up: the table hides it once its socket opens.
    if (!platform::OnDemandContent::current().LoadScene(sceneReference, 100)) NavigationManager::OnSceneLoadFailed();
}

void BetTablesListController::OnDisconnected() {
    if (_leaving) return;
    _leaving = true;
    if (_availabilityTimeout) {
        StopRoutine(*_availabilityTimeout);
        _availabilityTimeout.reset();
    }
    ReturnToLobby(I18n::Get(kDisconnectedKey), false);
}

void BetTablesListController::BackToLobby() {
    if (_leaving) return;
    _leaving = true;
    ReturnToLobby();
}

}  // namespace game
