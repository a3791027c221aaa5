// The treasure map: its state and a spin on it. The state comes through the plain text download
// rather than the game's transport: its headers, the access token with them, are built when
// GetMapState is called, so every subscription to that observable sends the token of that moment,
// and its failure is the download's own (logged as an exception, read by the player as the generic
// connection error, never as the server's message). Main thread only.
#pragma once

#include "foundation/json/JsonFwd.h"
#include "platform/rx/Observable.h"
#include "server/rest/BaseWS.h"

namespace game {

// The map's records. Their members are the treasure-hunt feature's; until it adds them an answer is
// only checked to be a JSON object.
struct TreasureMapStateResponse {};
JSON_DECLARE(TreasureMapStateResponse);
struct TreasureMapSpinResponse {};
JSON_DECLARE(TreasureMapSpinResponse);

class TreasureHuntWS : public BaseWS {
public:
    // GET "/treasure-map/state" by the plain text download, 1 attempt.
    platform::Observable<TreasureMapStateResponse> GetMapState();
    // POST "/treasure-map/spin", no policy.
    platform::Observable<TreasureMapSpinResponse> Spin();
};

}  // namespace game
