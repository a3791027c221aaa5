// The one way out of the current scene to a slot machine or a feature scene. Every move closes all
// windows and puts up the normal loading screen first; the new scene loads once the screen is up and
// hides it itself. A machine opens only when the player's level meets its requirement, else an
// information dialog says so. A scene that cannot be loaded ends in the critical error instead of
// leaving the loading screen up. A single instance per scene, reached through instance().
#pragma once

#include <string>

#include "foundation/Singleton.h"
#include "foundation/model/SlotData.h"

namespace game {

class NavigationManager : public Singleton<NavigationManager> {
public:
    static constexpr const char* WheelOfFortuneSceneName = "Scenes/WheelsOfFortune";
    static constexpr const char* StickersSceneName = "Scenes/Stickers/Stickers";
    // The pot-bets tables list, downloadable content.
    std::string betsSceneReference = "Scenes/Bets/BetsTables";
    // The mini-roulette tables list, downloadable content.
    std::string miniRouletteSceneReference = "Scenes/MiniRoulette/MiniRouletteTables";

    // Opening the machine whose scene is already active only closes the windows.
    void NavigateToSlot(const SlotData& slotData);
    void OpenWheelOfFortuneScene();
    void OpenStickersScene();
    // Closes all windows and loads the downloadable tables list behind the loading screen, which the
    // list hides itself.
    void OpenBetsScene();
    // The same for the mini-roulette tables list.
    void OpenMiniRouletteScene();

    // Asks for the scene to replace the current one; when it cannot be loaded, the loading screen
    // goes and the critical error takes the player back to sign-in.
    static void LoadSceneOrFail(const std::string& scene);
    static void OnSceneLoadFailed();

private:
    static void OpenFeatureScene(const std::string& scene);
    static void OpenDownloadableScene(const std::string& reference);
};

}  // namespace game
