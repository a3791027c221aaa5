// The global player ranking, page by page. Retries without limit every 3 s. Main thread only.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "foundation/json/JsonFwd.h"
#include "foundation/paging/Page.h"
#include "platform/rx/Observable.h"
#include "server/rest/BaseWS.h"

namespace game {

struct User;

// One player of the ranking.
struct RankUserResponse {
    std::int64_t userId = 0;
    std::string nick;
    std::int32_t level = 0;
    std::string avatarUrl;
    double percentOfBestPlayers = 0;
    std::int32_t avatarId = 0;
    std::int32_t rankingPosition = 0;
    double points = 0;
    std::int32_t defaultProfilePictureId = 0;
    std::int32_t frameId = 0;
    std::int32_t backgroundId = 0;
    std::int32_t playerTitleId = 0;
    std::string countryCode;
    std::optional<std::string> clubName;
    std::optional<std::int64_t> clubId;

    // The signed-in player's row as the profile holds it, without a place (-1); the club's name is
    // empty without a club.
    static RankUserResponse FromUser(const User& user);
};
JSON_DECLARE(RankUserResponse);

// One page of the ranking and the signed-in player's own row.
struct UserRankingStateForUserResponse {
    Page<RankUserResponse> rankingPage;
    RankUserResponse userRankingPosition;
};
JSON_DECLARE(UserRankingStateForUserResponse);

class GlobalRankingWS : public BaseWS {
public:
    // GET "/ranking/users?page={page}", no limit, 3 s.
    platform::Observable<UserRankingStateForUserResponse> GetGlobalRankUsers(std::int32_t page);
};

}  // namespace game
