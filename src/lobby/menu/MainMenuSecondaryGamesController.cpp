/*
 * Tracks for each game, by name, whether its content is current and whether a check or download is
 * under way, and lets that record decide what a tap does. Start fills the records, sets up the
 * tiles and launches the checks; a tap then opens the game, starts Download or is ignored. Check
 * and download both write their result to the record and then redraw the tile from it.
 */
#include "lobby/menu/MainMenuSecondaryGamesController.h"

#include "foundation/content/AddressableAssetsManager.h"
#include "ui/standins/FeatureStandIns.h"
#include "platform/rx/Scheduling.h"
#include "platform/services/Log.h"
#include "ui/loading/LoadingScreenManager.h"
#include "ui/navigation/NavigationManager.h"

namespace game {

using namespace platform;

void MainMenuSecondaryGamesController::Start() {
    // Records are complete before any tap or check can use them. A built-in game starts as up to
    // date and not loading; a downloadable one starts as not up to date and loading, which blocks
    // taps until its check answers.
    for (const auto& game : games)
        _gameDetailsByGameName[game.gameDate.gameName] =
            GameDetails{game.gameTile, !game.gameDate.isAddressableContent, game.gameDate.isAddressableContent};
    for (const auto& game : games) {
        if (!game.gameTile) continue;
        auto data = game.gameDate;
        game.gameTile->Initialize(data);
        game.gameTile->OnClick().Subscribe([this, data](Unit) { OnSecondaryGameClick(data); }).AddTo(*this);
        if (!data.isAddressableContent) continue;
        // Shared by a finished check and by one that has run out of attempts; the latter counts as
        // not up to date, so the next tap downloads.
        auto answer = [this, data](bool upToDate) {
            auto& details = _gameDetailsByGameName[data.gameName];
            details = details.CopyWith(upToDate, false);
            if (details.Tile) details.Tile->UpdateUi(upToDate, true, false, false);
        };
        const auto reference = data.sceneReference;
        // Defer makes a fresh check for each attempt instead of replaying the first one's failure.
        // With 3 attempts 5 s apart, a check that keeps failing gives up after two waits, about 10
        // s plus the checks' own time.
        RetryWithDelay(Observable<bool>::Defer([reference] { return AddressableAssetsManager::IsAssetUpToDate(reference); }),
                       kCheckAttempts, kCheckRetrySeconds)
            .Subscribe(answer, [answer](std::exception_ptr) { answer(false); })
            .AddTo(*this);
    }
}

const MainMenuSecondaryGamesController::GameDetails* MainMenuSecondaryGamesController::Details(
    const std::string& gameName) const {
    auto it = _gameDetailsByGameName.find(gameName);
    return it == _gameDetailsByGameName.end() ? nullptr : &it->second;
}

void MainMenuSecondaryGamesController::OnSecondaryGameClick(const SecondaryGameData& game) {
    if (!game.isAddressableContent) {
        OpenSceneByName(game.scene);
        return;
    }
    auto it = _gameDetailsByGameName.find(game.gameName);
    if (it == _gameDetailsByGameName.end() || it->second.IsLoading) return;
    if (it->second.IsUpToDate) {
        // Two scenes have their own opening methods on the navigation manager; without a manager
        // they open by reference like the rest.
        auto* navigation = NavigationManager::instanceExists() ? NavigationManager::instance() : nullptr;
        if (navigation && game.sceneReference == navigation->betsSceneReference)
            navigation->OpenBetsScene();
        else if (navigation && game.sceneReference == navigation->miniRouletteSceneReference)
            navigation->OpenMiniRouletteScene();
        else
            OpenSceneByReference(game.sceneReference);
        return;
    }
    // Marked as loading before the routine starts, so a second tap cannot start a second download.
    // The nullopt keeps the up-to-date flag as it was.
    it->second = it->second.CopyWith(std::nullopt, true);
    StartRoutine(Download(game));
}

// Takes the game by value because the coroutine outlives the call that started it and still reads
// the game after each suspension.
Routine MainMenuSecondaryGamesController::Download(SecondaryGameData game) {
    auto* manager = AddressableAssetsManager::instance();
    if (!manager) {
        auto& details = _gameDetailsByGameName[game.gameName];
        // Clears the loading mark set by the tap; otherwise every later tap would be ignored.
        details = details.CopyWith(std::nullopt, false);
        co_return;
    }
    auto download = manager->DownloadAssetDataAsync(game.sceneReference);
    auto tile = _gameDetailsByGameName[game.gameName].Tile;
    if (tile) tile->UpdateUi(_gameDetailsByGameName[game.gameName].IsUpToDate, true, false, true);
    // Polled once a frame. Sizes are in decimal megabytes: 25,000,000 bytes shows as 25.
    while (!download->IsDone()) {
        if (tile)
            tile->UpdateDownloadingProgress(static_cast<double>(download->downloadedBytes()) / 1e6,
                                            static_cast<double>(download->totalBytes()) / 1e6,
                                            download->PercentComplete());
        co_await NextFrame();
    }
    const bool succeeded = download->status() == ContentDownload::Status::Succeeded;
    if (!succeeded) Log::Error("Failed to download scene\n" + download->error());
    auto& details = _gameDetailsByGameName[game.gameName];
    // Success makes the next tap open the game; failure leaves it not up to date, so the next tap
    // downloads again.
    details = details.CopyWith(succeeded, false);
    if (tile) tile->UpdateUi(details.IsUpToDate, true, false, false);
}

void MainMenuSecondaryGamesController::OpenSceneByName(const std::string& scene) {
    if (!FeatureStandIns::SceneExists(scene)) return;
    // The load is handed over as the loading screen's callback, not started here.
    LoadingScreenManager::ShowLoadingScreen(LoadingScreenType::NORMAL_LOADING_SCREEN,
                                            [scene] { NavigationManager::LoadSceneOrFail(scene); });
}

void MainMenuSecondaryGamesController::OpenSceneByReference(const std::string& sceneReference) {
    if (!OnDemandContent::current().HasScene(sceneReference)) {
        FeatureStandIns::NotAvailableYet("The scene \"" + sceneReference + "\"");
        return;
    }
    LoadingScreenManager::ShowLoadingScreen(LoadingScreenType::NORMAL_LOADING_SCREEN, [sceneReference] {
        if (!OnDemandContent::current().LoadScene(sceneReference, 100)) NavigationManager::OnSceneLoadFailed();
    });
}

}  // namespace game
