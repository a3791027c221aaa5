// The sticker album's records and its endpoint: the season list, one season with the player's
// progress, the player's packs, opening a pack (the paid one or the free one) and collecting a
// collection's or the season's reward. Enumerations cross the wire by member name; times are
// milliseconds since 1970-01-01 UTC. Every failed attempt is logged before the next one; opening and
// collecting are sent once, so a lost answer is never repeated. Main thread only.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "foundation/json/JsonEnum.h"
#include "foundation/json/JsonFwd.h"
#include "foundation/model/User.h"
#include "platform/rx/Observable.h"
#include "server/rest/BaseWS.h"
#include "server/rest/StoreRecords.h"

namespace game {

// Sorting by rarity follows this numeric order.
enum class StickerRarity { BRONZE = 0, SILVER = 1, GOLD = 2, EPIC = 3 };
JSON_ENUM(StickerRarity, BRONZE, SILVER, GOLD, EPIC)

// BASE: the reward for completing; TIME_BONUS: the bonus for completing early.
enum class StickersRewardComponentType { BASE = 0, TIME_BONUS = 1 };
JSON_ENUM(StickersRewardComponentType, BASE, TIME_BONUS)

struct StickersSeasonResponse {
    std::int64_t id = 0;
    bool active = false;
    std::int64_t startTime = 0;
    std::int64_t endTime = 0;
};
JSON_DECLARE(StickersSeasonResponse);

struct StickersSeasonsResponse {
    std::vector<StickersSeasonResponse> activeSeasons;
    std::vector<StickersSeasonResponse> completedSeasons;
    // Announced seasons: kept and filtered like the others, never shown.
    std::vector<StickersSeasonResponse> incomingSeasons;
};
JSON_DECLARE(StickersSeasonsResponse);

struct StickersRewardComponentResponse {
    StickersRewardComponentType componentRewardType = StickersRewardComponentType::BASE;
    std::int64_t coinsReward = 0;
    std::optional<std::int32_t> skinId;
};
JSON_DECLARE(StickersRewardComponentResponse);

struct StickersRewardResponse {
    std::int64_t coinsReward = 0;
    bool redeemable = false;
    bool redeemed = false;
    std::optional<std::int64_t> rewardId;
    std::optional<std::int32_t> rewardAvatarId;
    std::vector<StickersRewardComponentResponse> rewardComponents;
};
JSON_DECLARE(StickersRewardResponse);

struct StickersStickerResponse {
    std::int64_t stickerId = 0;
    StickerRarity rarity = StickerRarity::BRONZE;
    bool found = false;
    std::int64_t foundCount = 0;
    std::optional<std::int64_t> foundAt;
    // Shown as it comes, not localised.
    std::string name;
};
JSON_DECLARE(StickersStickerResponse);

struct StickersCollectionResponse {
    std::int64_t seasonId = 0;
    std::int64_t collectionId = 0;
    StickersRewardResponse collectionReward;
    std::vector<StickersStickerResponse> stickers;
    std::int32_t foundStickers = 0;
    std::int32_t stickersCount = 0;
};
JSON_DECLARE(StickersCollectionResponse);

struct StickersSeasonDetailsResponse {
    StickersSeasonResponse season;
    StickersRewardResponse seasonReward;
    // In the server's display order.
    std::vector<StickersCollectionResponse> collections;
};
JSON_DECLARE(StickersSeasonDetailsResponse);

// Part of the interface's record set; no answer carries it yet.
struct StickersSeasonRewardResponse {
    std::int64_t tokensReward = 0;
    std::optional<std::int64_t> minimumRewardsRedeemed;
};
JSON_DECLARE(StickersSeasonRewardResponse);

struct StickersCollectRewardResponse {
    UserProfile userProfileUpdate;
    StickersSeasonDetailsResponse seasonUpdate;
};
JSON_DECLARE(StickersCollectRewardResponse);

struct StickersPackProbabilityResponse {
    StickerRarity rarity = StickerRarity::BRONZE;
    // A fraction per drawn sticker (0.125 is 12.5 %).
    double probability = 0;
};
JSON_DECLARE(StickersPackProbabilityResponse);

struct StickersPackResponse {
    std::int64_t packId = 0;
    std::int32_t ownedPacks = 0;
    std::int32_t stickersInPack = 0;
    std::int32_t tier = 0;
    bool freePack = false;
    std::string packStoreName;
    std::vector<StickersPackProbabilityResponse> probabilities;
    StoreStateProduct product;
};
JSON_DECLARE(StickersPackResponse);

struct StickersFreePackResponse {
    bool freePackAvailable = false;
    bool adPackAvailable = false;
    std::int64_t freePackAvailableAt = 0;
    std::int64_t adAvailableAt = 0;
    StickersPackResponse freePackData;
};
JSON_DECLARE(StickersFreePackResponse);

struct StickersPackListResponse {
    StickersFreePackResponse freePack;
    std::vector<StickersPackResponse> purchasablePacks;
};
JSON_DECLARE(StickersPackListResponse);

struct StickersOpenedStickerResponse {
    StickersStickerResponse sticker;
    bool duplicate = false;
    std::int64_t duplicateCoinsReward = 0;

    std::int64_t stickerId() const { return sticker.stickerId; }
};
JSON_DECLARE(StickersOpenedStickerResponse);

struct StickersPackOpeningResultResponse {
    std::int64_t duplicateCoinsReward = 0;
    // In the order they are revealed.
    std::vector<StickersOpenedStickerResponse> openedStickers;
};
JSON_DECLARE(StickersPackOpeningResultResponse);

struct StickersPackOpeningResponse {
    StickersPackOpeningResultResponse packOpeningResult;
    std::optional<UserProfile> userProfileUpdate;
    StickersPackListResponse packs;
    StickersSeasonDetailsResponse season;
};
JSON_DECLARE(StickersPackOpeningResponse);

// The album status the lobby's free-pack badge reads.
struct StickersStatusResponse {
    std::optional<StickersFreePackResponse> freePacks;
};
JSON_DECLARE(StickersStatusResponse);

class StickersWs : public BaseWS {
public:
    // GET "/stickers/seasons/" (with its slash): 3 attempts, 3 s apart.
    platform::Observable<StickersSeasonsResponse> GetStickersData();
    // GET "/stickers/seasons/{id}": 3 attempts, 3 s apart.
    platform::Observable<StickersSeasonDetailsResponse> GetSeasonDetails(std::int64_t seasonId);
    // GET "/stickers/packs" (no slash): 2 attempts, 3 s apart.
    platform::Observable<StickersPackListResponse> GetPacksData();
    // The POSTs below have an empty body and one attempt.
    platform::Observable<StickersPackOpeningResponse> OpenPack(std::int64_t packId, std::int64_t seasonContextId);
    platform::Observable<StickersPackOpeningResponse> OpenFreePack(std::int64_t seasonContextId, bool useAdCoupon);
    platform::Observable<StickersCollectRewardResponse> CollectReward(std::int64_t rewardId, std::int64_t seasonContextId);
};

}  // namespace game
