/*
 * Reads the first-bankruptcy offer and claims its free reward through the shared REST helpers,
 * both with the token. The read gives up after one attempt, while the claim goes on.
 */
#include "server/rest/FirstBankruptcyWS.h"

#include "server/rest/EndpointRecipe.h"

namespace game {


JSON_RECORD(BankruptcyOfferResponse, freeCoinsReward, premiumOfferStoreProductId)

platform::Observable<BankruptcyOfferResponse> FirstBankruptcyWS::GetFirstBankruptcyOffer() {
    return rest::Get<BankruptcyOfferResponse>(RestUrl() + "/bankruptcy/offer", rest::Token::Yes,
                                              RetryPolicy::Attempts(1));
}

platform::Observable<UserProfile> FirstBankruptcyWS::ClaimFreeReward() {
    // Repeating means the same claim can reach the server twice, when only its answer was lost.
    return rest::Post<UserProfile>(RestUrl() + "/bankruptcy/claim-free-reward", std::string(), rest::Token::Yes,
                                   RetryPolicy::NoLimitUnlessRefusedButExpired(2));
}

}  // namespace game
