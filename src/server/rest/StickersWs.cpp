/*
 * Lists the sticker records' JSON fields and builds the album's requests. The three reads are
 * repeated after a failure, while opening a pack and collecting a reward change what the player
 * owns and get a single attempt. Their answers bring the updated season along, and those of an
 * opening the pack list too, so a caller can refresh the album from the answer without another
 * read.
 */
#include "server/rest/StickersWs.h"

#include "foundation/json/JsonRecord.h"
#include "server/rest/EndpointRecipe.h"
#include "server/rest/PathValue.h"

namespace game {

// StickersTutorialWS embeds the pack list, the opening result and the season details in its own
// answers, so a change to those field lists affects the tutorial as well.
JSON_RECORD(StickersSeasonResponse, id, active, startTime, endTime)
JSON_RECORD(StickersSeasonsResponse, activeSeasons, completedSeasons, incomingSeasons)
JSON_RECORD(StickersRewardComponentResponse, componentRewardType, coinsReward, skinId)
JSON_RECORD(StickersRewardResponse, coinsReward, redeemable, redeemed, rewardId, rewardAvatarId, rewardComponents)
JSON_RECORD(StickersStickerResponse, stickerId, rarity, found, foundCount, foundAt, name)
JSON_RECORD(StickersCollectionResponse, seasonId, collectionId, collectionReward, stickers, foundStickers, stickersCount)
JSON_RECORD(StickersSeasonDetailsResponse, season, seasonReward, collections)
JSON_RECORD(StickersSeasonRewardResponse, tokensReward, minimumRewardsRedeemed)
JSON_RECORD(StickersCollectRewardResponse, userProfileUpdate, seasonUpdate)
JSON_RECORD(StickersPackProbabilityResponse, rarity, probability)
JSON_RECORD(StickersPackResponse, packId, ownedPacks, stickersInPack, tier, freePack, packStoreName, probabilities, product)
JSON_RECORD(StickersFreePackResponse, freePackAvailable, adPackAvailable, freePackAvailableAt, adAvailableAt, freePackData)
JSON_RECORD(StickersPackListResponse, freePack, purchasablePacks)
JSON_RECORD(StickersOpenedStickerResponse, sticker, duplicate, duplicateCoinsReward)
JSON_RECORD(StickersPackOpeningResultResponse, duplicateCoinsReward, openedStickers)
JSON_RECORD(StickersPackOpeningResponse, packOpeningResult, userProfileUpdate, packs, season)
JSON_RECORD(StickersStatusResponse, freePacks)

platform::Observable<StickersSeasonsResponse> StickersWs::GetStickersData() {
    // If every attempt fails at once, the requests go out at about 0, 3 and 6 s of game time, and
    // the third failure is the one the caller receives.
    return rest::Get<StickersSeasonsResponse>(RestUrl() + "/stickers/seasons/", rest::Token::Yes,
                                              RetryPolicy::Attempts(3, 3));
}

platform::Observable<StickersSeasonDetailsResponse> StickersWs::GetSeasonDetails(std::int64_t seasonId) {
    // The id follows the list's own path: season 12 is read from "/stickers/seasons/12".
    return rest::Get<StickersSeasonDetailsResponse>(RestUrl() + "/stickers/seasons/" + rest::PathValue(seasonId),
                                                    rest::Token::Yes, RetryPolicy::Attempts(3, 3));
}

platform::Observable<StickersPackListResponse> StickersWs::GetPacksData() {
    return rest::Get<StickersPackListResponse>(RestUrl() + "/stickers/packs", rest::Token::Yes,
                                               RetryPolicy::Attempts(2, 3));
}

platform::Observable<StickersPackOpeningResponse> StickersWs::OpenPack(std::int64_t packId, std::int64_t seasonContextId) {
    // Attempts(1) sends once, as None() does, but still logs the failure. Its delay of 0 never
    // comes into play, since no second attempt follows.
    return rest::Post<StickersPackOpeningResponse>(RestUrl() + "/stickers/packs/" + rest::PathValue(packId) +
                                                       "/open?seasonContextId=" + rest::PathValue(seasonContextId),
                                                   std::string(), rest::Token::Yes, RetryPolicy::Attempts(1));
}

platform::Observable<StickersPackOpeningResponse> StickersWs::OpenFreePack(std::int64_t seasonContextId, bool useAdCoupon) {
    // The word "free" stands where OpenPack puts the pack id, so this call needs no id. The season
    // context comes first in the query and the coupon choice is joined to it with "&".
    return rest::Post<StickersPackOpeningResponse>(RestUrl() + "/stickers/packs/free/open?seasonContextId=" +
                                                       rest::PathValue(seasonContextId) +
                                                       "&useAdCoupon=" + rest::PathValue(useAdCoupon),
                                                   std::string(), rest::Token::Yes, RetryPolicy::Attempts(1));
}

platform::Observable<StickersCollectRewardResponse> StickersWs::CollectReward(std::int64_t rewardId,
                                                                             std::int64_t seasonContextId) {
    // The reward is picked by its id alone, so collection and season rewards share this call.
    // StickersRewardResponse::rewardId is optional, so a caller must check that it is present
    // before passing it on.
    return rest::Post<StickersCollectRewardResponse>(RestUrl() + "/stickers/rewards/" + rest::PathValue(rewardId) +
                                                         "/collect?seasonContextId=" + rest::PathValue(seasonContextId),
                                                     std::string(), rest::Token::Yes, RetryPolicy::Attempts(1));
}

}  // namespace game
