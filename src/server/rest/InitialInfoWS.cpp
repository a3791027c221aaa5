/*
 * Binds StartInfo to its JSON fields and fetches it with a single GET. It uses BaseUrl, not
 * RestUrl, and Token::No, because there may be no signed-in player yet.
 */
#include "server/rest/InitialInfoWS.h"

#include "foundation/json/JsonRecord.h"
#include "server/rest/EndpointRecipe.h"

namespace game {

JSON_RECORD(StartInfo, serverTime, requiredClientVersion, recommendedAndroidVersion, recommendedIOSVersion,
            warningMessage, infoMessage, clubTournamentStarted, clubTournamentStartTime, clubTournamentEndTime,
            clubTournamentSeason, eventRandomRewardStartTime, eventRandomRewardEndTime, spinBoxMaxRewardDraws,
            spinBoxMinSpinsToDrawReward, spinBoxId, miniBoxId, globalExpMultiplier, varnholdIntegrationFeatureFlag,
            varnholdSystemEnabled)

platform::Observable<StartInfo> InitialInfoWS::GetInitialInfo() {
    // The first 2 counts attempts, including the initial one, and the second is the pause in
    // seconds.
    return rest::Get<StartInfo>(BaseUrl(), rest::Token::No, RetryPolicy::Attempts(2, 2.0));
}

}  // namespace game
