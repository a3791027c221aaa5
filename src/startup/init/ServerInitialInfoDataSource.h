// The start-up information request as start-up uses it: the endpoint's GET of the base address (no
// token, 2 attempts 2 s apart) with the answer copied into the shared game state and then into the
// server clock's reference before anyone hears it. Main thread only.
#pragma once

#include "platform/rx/Observable.h"
#include "server/rest/InitialInfoWS.h"

namespace game {

struct ServerInitialInfoDataSource {
    static platform::Observable<StartInfo> LoadInitialInfo();
    // Copies the answer into GameData, then anchors the clock at its server time; gives it back.
    static const StartInfo& OnInitialDataDownloaded(const StartInfo& info);
};

}  // namespace game
