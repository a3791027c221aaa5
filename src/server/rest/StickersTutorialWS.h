// The stickers tutorial: whether it is available (with its sticker packs) and its results, on one
// path. Both retry without limit every 2 s. Main thread only.
#pragma once

#include "foundation/json/JsonFwd.h"
#include "platform/rx/Observable.h"
#include "server/rest/BaseWS.h"

namespace game {

// The tutorial's records. Their members are the tutorial feature's; until it adds them an answer is
// only checked to be a JSON object.
struct StickersTutorialAvailableResponse {};
JSON_DECLARE(StickersTutorialAvailableResponse);
struct StickersTutorialResultsResponse {};
JSON_DECLARE(StickersTutorialResultsResponse);

class StickersTutorialWS : public BaseWS {
public:
    // GET "/stickers-tutorial", no limit, 2 s.
    platform::Observable<StickersTutorialAvailableResponse> GetTutorialAvaiability();
    // POST "/stickers-tutorial", no limit, 2 s.
    platform::Observable<StickersTutorialResultsResponse> CollectTutorialResults();
};

}  // namespace game
