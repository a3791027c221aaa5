// The first-bankruptcy offer: the offer itself and its free reward, which answers with the player's
// updated profile. Main thread only.
#pragma once

#include "foundation/json/JsonFwd.h"
#include "foundation/model/User.h"
#include "platform/rx/Observable.h"
#include "server/rest/BaseWS.h"

namespace game {

// The offer's members are the store feature's; until it adds them an answer is only checked to be a
// JSON object.
struct BankruptcyOfferResponse {};
JSON_DECLARE(BankruptcyOfferResponse);

class FirstBankruptcyWS : public BaseWS {
public:
    // GET "/bankruptcy/offer", 1 attempt.
    platform::Observable<BankruptcyOfferResponse> GetFirstBankruptcyOffer();
    // POST "/bankruptcy/claim-free-reward", no limit, 2 s.
    platform::Observable<UserProfile> ClaimFreeReward();
};

}  // namespace game
