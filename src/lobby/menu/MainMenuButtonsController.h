// The lobby's feature buttons: the sticker album and the clubs open as scenes behind the loading
// screen, the global ranking and the treasure hunt as windows. A feature that is not in this build
// only says so in the log. The quests button is the quest pass's own (QuestPassButton and its badge).
#pragma once

#include <string>

#include "lobby/menu/MainMenuBottomBarButton.h"
#include "platform/toolkit/Button.h"

namespace game {

class MainMenuButtonsController : public platform::Component {
public:
    static constexpr const char* StickersSceneName = "Stickers";
    static constexpr const char* ClubsSceneName = "Clubs";

    // Set by the lobby's builder.
    platform::Ref<platform::Button> stickersButton;
    platform::Ref<platform::Button> questsButton;
    platform::Ref<platform::Button> clubsButton;
    platform::Ref<MainMenuBottomBarButton> rankingButton;
    platform::Ref<MainMenuBottomBarButton> treasureMapButton;

    // The normal loading screen, and the scene's load started at once in place of the lobby.
    static void StartSceneLoading(const std::string& scene);

protected:
    void Start() override;
};

}  // namespace game
