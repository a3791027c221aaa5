// The lobby's row of smaller games. A built-in game opens its scene behind the loading screen; a
// downloadable one first waits for its up-to-date check (asked again 5 s after each failure, for as
// long as it takes), opens when its content is on the device, and otherwise downloads it on a tap,
// showing the progress on its tile (the next tap opens it). Taps while the game's state is being
// found out or while it downloads do nothing. A game whose scene is not in this build only says so in
// the log. Main thread only.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "lobby/menu/SecondaryGameTile.h"
#include "platform/engine/Component.h"
#include "platform/rx/Disposable.h"
#include "platform/services/OnDemandContent.h"
#include "platform/toolkit/Image.h"

namespace game {

// One secondary game, as the lobby's configuration describes it.
struct SecondaryGameData {
    // Unique among the games; the translation key of its name on the tile.
    std::string gameName;
    platform::Sprite spriteThumbnail;
    bool isAddressableContent = false;
    // The downloadable scene, or the built-in scene's name.
    std::string sceneReference;
    std::string scene;
};

class MainMenuSecondaryGamesController : public platform::Component {
public:
    static constexpr double kCheckRetrySeconds = 5;
    // Up-to-date checks in all before a game counts as needing a download.
    static constexpr int kCheckAttempts = 3;

    struct SecondaryGame {
        SecondaryGameData gameDate;
        platform::Ref<SecondaryGameTile> gameTile;
    };
    struct GameDetails {
        platform::Ref<SecondaryGameTile> Tile;
        bool IsUpToDate = false;
        bool IsLoading = false;

        GameDetails CopyWith(std::optional<bool> isUpToDate, std::optional<bool> isLoading) const {
            return {Tile, isUpToDate.value_or(IsUpToDate), isLoading.value_or(IsLoading)};
        }
    };

    // Set by the lobby's builder.
    std::vector<SecondaryGame> games;

    void OnSecondaryGameClick(const SecondaryGameData& game);
    static void OpenSceneByName(const std::string& scene);
    static void OpenSceneByReference(const std::string& sceneReference);

    const GameDetails* Details(const std::string& gameName) const;

protected:
    void Start() override;

private:
    platform::Routine Download(SecondaryGameData game);

    std::map<std::string, GameDetails> _gameDetailsByGameName;
};

}  // namespace game
