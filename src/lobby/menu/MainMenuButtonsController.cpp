/*
 * Connects the feature buttons to scene loads and windows once, at start, for those buttons that
 * are set. Scene buttons share one static path that checks the scene, covers the lobby and then
 * loads; window buttons go through the windows spawner.
 */
#include "lobby/menu/MainMenuButtonsController.h"

#include "ui/standins/FeatureStandIns.h"
#include "ui/loading/LoadingScreenManager.h"
#include "ui/navigation/NavigationManager.h"
#include "ui/windows/WindowsSpawner.h"

namespace game {

using platform::Unit;

void MainMenuButtonsController::StartSceneLoading(const std::string& scene) {
    // Checked before the loading screen goes up, so a scene that does not exist leaves the lobby
    // as it was.
    if (!FeatureStandIns::SceneExists(scene)) return;
    LoadingScreenManager::ShowLoadingScreen();
    NavigationManager::LoadSceneOrFail(scene);
}

void MainMenuButtonsController::Start() {
    // AddTo ties each subscription to this component's lifetime.
    auto bind = [this](const platform::Observable<Unit>& clicks, std::function<void()> action) {
        clicks.Subscribe([action](Unit) { action(); }).AddTo(*this);
    };
    if (stickersButton) bind(stickersButton->onClick(), [] { StartSceneLoading(StickersSceneName); });
    if (clubsButton) bind(clubsButton->onClick(), [] { StartSceneLoading(ClubsSceneName); });
    if (rankingButton)
        bind(rankingButton->OnClickObservable(), [] {
            if (WindowsSpawner::instanceExists()) WindowsSpawner::instance()->GlobalRanking();
        });
    if (treasureMapButton)
        bind(treasureMapButton->OnClickObservable(), [] { WindowsSpawner::OpenTreasureHunt(); });
}

}  // namespace game
