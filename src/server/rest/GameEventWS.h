// The current game event (experience and shop multipliers), which the lobby's adverts read. Main
// thread only.
#pragma once

#include "foundation/model/GameEventInfo.h"
#include "platform/rx/Observable.h"
#include "server/rest/BaseWS.h"

namespace game {

class GameEventWS : public BaseWS {
public:
    // GET "/game-event", 3 attempts, 3 s.
    platform::Observable<GameEventInfo> GetGameEventInfo();
};

}  // namespace game
