// The row that holds the secondary games' tiles; it plays the lobby rows' entrance on its tiles each
// time it is shown.
#pragma once

#include "lobby/slots/MainMenuTilesAppearAnimation.h"

namespace game {

class SecondaryGamesListView : public platform::Component {
public:
    platform::Ref<platform::GameObject> gamesContainer;
    platform::Ref<MainMenuTilesAppearAnimation> tilesAppearAnimation;

protected:
    void OnEnable() override;
};

}  // namespace game
