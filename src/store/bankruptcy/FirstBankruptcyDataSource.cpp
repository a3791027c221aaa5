/*
 * Wraps the two server calls so that the shared user record is updated in a Do step, before the
 * subscriber's own handler sees the answer. A failure skips that step and leaves the user
 * unchanged.
 */
#include "store/bankruptcy/FirstBankruptcyDataSource.h"

#include "foundation/GameData.h"
#include "foundation/HttpExceptions.h"
#include "server/rest/RestClient.h"

namespace game {

platform::Observable<BankruptcyOfferResponse> FirstBankruptcyDataSource::LoadFirstBankruptcyOffer() {
    return RestClient::FirstBankruptcy().GetFirstBankruptcyOffer().Do([](const BankruptcyOfferResponse&) {
        if (const auto& user = GameData::User(); user && user->misc) user->misc->wasBankrupt = true;
    });
}

platform::Observable<UserProfile> FirstBankruptcyDataSource::ClaimFreeReward() {
    return RestClient::FirstBankruptcy().ClaimFreeReward().Do([](const UserProfile& profile) {
        const auto& user = GameData::User();
        if (!user) return;
        user->UpdateUserProfile(profile, true);
        if (user->misc) user->misc->claimedBankruptcyBonus = true;
    });
}

// An exception pointer can only be examined by rethrowing it. A null one is skipped, since
// rethrowing it is undefined, and every other exception type ends as no status.
std::optional<int> FirstBankruptcyDataSource::HttpStatus(std::exception_ptr error) {
    try {
        if (error) std::rethrow_exception(error);
    } catch (const HttpErrorException& e) {
        return e.StatusCode();
    } catch (...) {
    }
    return std::nullopt;
}

}  // namespace game
