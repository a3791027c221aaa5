// The slot tournaments: one machine's ranking for an hour, a day or a week. Retries without limit
// every 3 s. Main thread only.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "foundation/json/JsonEnum.h"
#include "foundation/json/JsonFwd.h"
#include "foundation/rewards/Reward.h"
#include "platform/rx/Observable.h"
#include "server/rest/BaseWS.h"

namespace game {

enum class SlotTournamentType { HOUR = 0, DAY = 1, WEEK = 2 };
JSON_ENUM(SlotTournamentType, HOUR, DAY, WEEK)

// One row of a tournament: the player, the points collected (the score) and what the place wins.
struct SlotTournamentUser {
    std::int64_t userId = 0;
    std::int32_t avatarId = 0;
    std::string avatarUrl;
    std::optional<std::int64_t> clubId;
    std::optional<std::string> clubName;
    std::int64_t coinsReward = 0;
    std::int64_t collectedPoints = 0;
    std::int64_t level = 0;
    std::string nick;
    std::int64_t place = 0;
    std::int64_t tokensReward = 0;
    std::int32_t frameId = 0;
    std::int32_t backgroundId = 0;
    std::int32_t playerTitleId = 0;
    std::optional<Reward> reward;
};
JSON_DECLARE(SlotTournamentUser);

// The ranking in the server's order, and the player's own row when there is one.
struct SlotTournamentRankingResponse {
    std::int32_t slotId = 0;
    std::vector<SlotTournamentUser> ranking;
    std::optional<SlotTournamentUser> userRanking;
};
JSON_DECLARE(SlotTournamentRankingResponse);

class SlotTournamentWS : public BaseWS {
public:
    // GET "/slot-tournaments/{type}/ranking/slots/{slotId}", no limit, 3 s.
    platform::Observable<SlotTournamentRankingResponse> GetSlotRankingPage(SlotTournamentType type, std::int64_t slotId);
};

}  // namespace game
