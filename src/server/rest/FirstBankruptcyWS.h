// The first-bankruptcy offer: the offer itself and its free reward, which answers with the player's
// updated profile. Main thread only.
#pragma once

#include <cstdint>

#include "foundation/json/JsonFwd.h"
#include "foundation/model/User.h"
#include "platform/rx/Observable.h"
#include "server/rest/BaseWS.h"

namespace game {

// The offer: the coins of the free gift and the store product (by its id) sold beside it.
struct BankruptcyOfferResponse {
    std::int64_t freeCoinsReward = 0;
    std::int64_t premiumOfferStoreProductId = 0;
};
JSON_DECLARE(BankruptcyOfferResponse);

class FirstBankruptcyWS : public BaseWS {
public:
    // GET "/bankruptcy/offer", 1 attempt.
    platform::Observable<BankruptcyOfferResponse> GetFirstBankruptcyOffer();
    // POST "/bankruptcy/claim-free-reward", repeated every 2 s while there is no answer or the server
    // fails; a refusal for good (an HTTP 4xx other than 401, 408 and 429) is passed on at once.
    platform::Observable<UserProfile> ClaimFreeReward();
};

}  // namespace game
