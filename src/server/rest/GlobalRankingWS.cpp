/*
 * Fetches one page of the global ranking and can also build a ranking row from the local user, so
 * that both kinds of row share one type.
 */
#include "server/rest/GlobalRankingWS.h"

#include "foundation/model/User.h"
#include "server/rest/EndpointRecipe.h"
#include "server/rest/PathValue.h"

namespace game {

JSON_RECORD(RankUserResponse, userId, nick, level, avatarUrl, percentOfBestPlayers, avatarId, rankingPosition, points,
            defaultProfilePictureId, frameId, backgroundId, playerTitleId, countryCode, clubName, clubId)
JSON_RECORD(UserRankingStateForUserResponse, rankingPage, userRankingPosition)

RankUserResponse RankUserResponse::FromUser(const User& user) {
    RankUserResponse row;
    row.rankingPosition = -1;
    row.userId = user.id;
    // Without a profile the row holds just the id and the place -1; clubName is then absent, not
    // empty.
    if (!user.profile) return row;
    const auto& profile = *user.profile;
    row.nick = profile.nick.Value();
    row.level = profile.level.Value();
    row.avatarUrl = profile.avatar;
    row.avatarId = profile.defaultProfilePictureId.Value();
    row.frameId = profile.frameId.Value();
    row.backgroundId = profile.backgroundId.Value();
    row.playerTitleId = profile.playerTitleId.Value();
    // With a profile but no club, clubName is present and empty while clubId stays absent, so
    // clubId is the field that tells whether there is a club.
    row.clubName = profile.club ? profile.club->name : std::string();
    if (profile.club) row.clubId = profile.club->id;
    return row;
}

platform::Observable<UserRankingStateForUserResponse> GlobalRankingWS::GetGlobalRankUsers(std::int32_t page) {
    return rest::Get<UserRankingStateForUserResponse>(RestUrl() + "/ranking/users?page=" + rest::PathValue(page),
                                                      rest::Token::Yes, RetryPolicy::NoLimit(3));
}

}  // namespace game
