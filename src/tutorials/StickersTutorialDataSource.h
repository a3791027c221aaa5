// The stickers tutorial's two server calls: whether it is due (with the pack row it shows), and the
// prepared pack's results with the completion reward. Each is "collecting" from its subscription
// until it is answered, refused for good or cancelled; every results answer stores its claim's level
// update as the player's last level-up prize before the caller sees it. The state is an engine
// service, so it lasts while the app runs. Main thread only.
#pragma once

#include "platform/rx/Observable.h"
#include "server/rest/StickersTutorialWS.h"

namespace platform {
class Engine;
}

namespace game {

class StickersTutorialDataSource {
public:
    explicit StickersTutorialDataSource(platform::Engine&) {}

    // Cold: each subscription asks anew.
    static platform::Observable<StickersTutorialAvailableResponse> GetStickersTutorialAvaiabilityAndReward();
    static platform::Observable<StickersTutorialResultsResponse> CollectStickersTutorialRewardAndPackOpeningResult();
    static bool collectingInitialData();
    static bool collectingResultData();
    // The server has refused one of the calls for good in this run: the tutorial stays off until the
    // next run.
    static bool refused();
    static void SetRefused();

private:
    static StickersTutorialDataSource& current();
    bool _collectingInitialData = false;
    bool _collectingResultData = false;
    bool _refused = false;
};

}  // namespace game
