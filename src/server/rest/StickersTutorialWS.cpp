/*
 * Reads the tutorial's state and collects its results on one path, where the HTTP method alone
 * tells the two apart.
 */
#include "server/rest/StickersTutorialWS.h"

#include "server/rest/EndpointRecipe.h"

namespace game {

JSON_RECORD(StickersTutorialAvailableResponse, packs, tutorialAvailable, reward)
JSON_RECORD(StickersTutorialResultsResponse, packOpeningResult, packs, season, claimRewardResponse)

platform::Observable<StickersTutorialAvailableResponse> StickersTutorialWS::GetTutorialAvaiability() {
    // With this policy a 401 or a 503 is tried again after 2 s, while a 404 counts as refused for
    // good and reaches the caller at once.
    return rest::Get<StickersTutorialAvailableResponse>(RestUrl() + "/stickers-tutorial", rest::Token::Yes,
                                                        RetryPolicy::NoLimitUnlessRefusedButExpired(2));
}

platform::Observable<StickersTutorialResultsResponse> StickersTutorialWS::CollectTutorialResults() {
    return rest::Post<StickersTutorialResultsResponse>(RestUrl() + "/stickers-tutorial", std::string(),
                                                       rest::Token::Yes, RetryPolicy::NoLimitUnlessRefusedButExpired(2));
}

}  // namespace game
