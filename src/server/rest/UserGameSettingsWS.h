// The game settings window's save: the changed switches go up, the player's settings as the server
// now holds them come back (the window merges them into the live player). Main thread only.
#pragma once

#include "foundation/model/User.h"
#include "platform/rx/Observable.h"
#include "server/rest/BaseWS.h"

namespace game {

class UserGameSettingsWS : public BaseWS {
public:
    // POST "/user/game-settings", 1 attempt.
    platform::Observable<UserGameSettings> UpdateUserGameSettings(const GameSettingsUpdate& gameSettingsUpdate);
};

}  // namespace game
