/*
 * Fetches the current game event with one token-bearing GET, retried by the shared helper.
 */
#include "server/rest/GameEventWS.h"

#include "server/rest/EndpointRecipe.h"

namespace game {

platform::Observable<GameEventInfo> GameEventWS::GetGameEventInfo() {
    return rest::Get<GameEventInfo>(RestUrl() + "/game-event", rest::Token::Yes, RetryPolicy::Attempts(3, 3));
}

}  // namespace game
