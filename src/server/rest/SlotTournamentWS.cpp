/*
 * Lists the JSON fields of a tournament ranking and builds the request for it, with the tournament
 * type and the machine both chosen in the path.
 */
#include "server/rest/SlotTournamentWS.h"

#include "server/rest/EndpointRecipe.h"
#include "server/rest/PathValue.h"

namespace game {

// The same row record serves the ranking and the player's own userRanking, so a field added here
// is read in both.
JSON_RECORD(SlotTournamentUser, userId, avatarId, avatarUrl, clubId, clubName, coinsReward, collectedPoints, level,
            nick, place, tokensReward, frameId, backgroundId, playerTitleId, reward)
JSON_RECORD(SlotTournamentRankingResponse, slotId, ranking, userRanking)

platform::Observable<SlotTournamentRankingResponse> SlotTournamentWS::GetSlotRankingPage(SlotTournamentType type,
                                                                                         std::int64_t slotId) {
    // NoLimit sets no retries test, so even a 404 is asked again every 3 s until the caller drops
    // the subscription.
    return rest::Get<SlotTournamentRankingResponse>(RestUrl() + "/slot-tournaments/" + rest::PathValue(type) +
                                                        "/ranking/slots/" + rest::PathValue(slotId),
                                                    rest::Token::Yes, RetryPolicy::NoLimit(3));
}

}  // namespace game
