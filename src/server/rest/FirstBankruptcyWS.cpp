#include "server/rest/FirstBankruptcyWS.h"

#include "server/rest/EndpointRecipe.h"

namespace game {

namespace {
// A 401 is worth another attempt: the client renews the session before it.
RetryPolicy ClaimRetries() {
    auto policy = RetryPolicy::NoLimitUnlessRefused(2);
    policy.retries = [](std::exception_ptr error) {
        if (!RetryPolicy::IsRefusedForGood(error)) return true;
        try {
            std::rethrow_exception(error);
        } catch (const HttpErrorException& e) {
            return e.StatusCode() == 401;
        } catch (...) {
        }
        return false;
    };
    return policy;
}
}  // namespace

JSON_RECORD(BankruptcyOfferResponse, freeCoinsReward, premiumOfferStoreProductId)

platform::Observable<BankruptcyOfferResponse> FirstBankruptcyWS::GetFirstBankruptcyOffer() {
    return rest::Get<BankruptcyOfferResponse>(RestUrl() + "/bankruptcy/offer", rest::Token::Yes,
                                              RetryPolicy::Attempts(1));
}

platform::Observable<UserProfile> FirstBankruptcyWS::ClaimFreeReward() {
    return rest::Post<UserProfile>(RestUrl() + "/bankruptcy/claim-free-reward", std::string(), rest::Token::Yes,
                                   ClaimRetries());
}

}  // namespace game
