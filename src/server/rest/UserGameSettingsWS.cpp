/*
 * Posts the changed switches with the access token and yields the settings from the answer; after
 * a failure nothing is re-sent.
 */
#include "server/rest/UserGameSettingsWS.h"

#include "server/rest/EndpointRecipe.h"

namespace game {

platform::Observable<UserGameSettings> UserGameSettingsWS::UpdateUserGameSettings(
    const GameSettingsUpdate& gameSettingsUpdate) {
    return rest::Post<UserGameSettings>(RestUrl() + "/user/game-settings", gameSettingsUpdate, rest::Token::Yes,
                                        RetryPolicy::Attempts(1));
}

}  // namespace game
