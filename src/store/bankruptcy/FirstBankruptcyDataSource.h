// The first-bankruptcy offer's two calls. Loading the offer marks the signed-in player as having been
// bankrupt, so the next time coins run short the store opens instead; claiming the free gift merges
// the answered profile (with the profile-changed event) and marks the gift as claimed. Both pass a
// failure on to the caller; the claim is repeated every 2 s while the server cannot answer, and a
// refusal for good ends it. Main thread only.
#pragma once

#include <exception>
#include <optional>

#include "foundation/model/User.h"
#include "platform/rx/Observable.h"
#include "server/rest/FirstBankruptcyWS.h"

namespace game {

class FirstBankruptcyDataSource {
public:
    FirstBankruptcyDataSource() = delete;

    static platform::Observable<BankruptcyOfferResponse> LoadFirstBankruptcyOffer();
    static platform::Observable<UserProfile> ClaimFreeReward();

    // The HTTP status of a failure, none when it was not an HTTP answer.
    static std::optional<int> HttpStatus(std::exception_ptr error);
};

}  // namespace game
