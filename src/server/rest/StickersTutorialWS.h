// The stickers tutorial: whether it is available (with its sticker packs) and its results, on one
// path. Both retry without limit every 2 s, unless the server refuses them for good (a 4xx other
// than 401, 408 and 429). Main thread only.
#pragma once

#include "foundation/json/JsonFwd.h"
#include "foundation/rewards/CollectRewardResponse.h"
#include "foundation/rewards/Reward.h"
#include "platform/rx/Observable.h"
#include "server/rest/BaseWS.h"
#include "server/rest/StickersWs.h"

namespace game {

// Whether the tutorial is due, with the pack row to show during it and its reward (not shown).
struct StickersTutorialAvailableResponse {
    StickersPackListResponse packs;
    bool tutorialAvailable = false;
    std::optional<Reward> reward;
};
JSON_DECLARE(StickersTutorialAvailableResponse);
// The prepared pack's stickers, the pack row and the season after its opening, and the completion
// reward already granted.
struct StickersTutorialResultsResponse {
    StickersPackOpeningResultResponse packOpeningResult;
    StickersPackListResponse packs;
    StickersSeasonDetailsResponse season;
    CollectRewardResponse claimRewardResponse;
};
JSON_DECLARE(StickersTutorialResultsResponse);

class StickersTutorialWS : public BaseWS {
public:
    // GET "/stickers-tutorial", no limit unless refused, 2 s.
    platform::Observable<StickersTutorialAvailableResponse> GetTutorialAvaiability();
    // POST "/stickers-tutorial", no limit unless refused, 2 s.
    platform::Observable<StickersTutorialResultsResponse> CollectTutorialResults();
};

}  // namespace game
