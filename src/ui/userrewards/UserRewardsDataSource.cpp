/*
 * Splits a claim into a static, lazy front and a stateful back. RedeemFreeReward only wraps the
 * work, and each subscription looks up the scene instance and calls Redeem on it. Redeem holds
 * _redeemingReward from the request until an answer, a failure or a completion, and
 * RedeemingReward reads the same flag.
 */
#include "ui/userrewards/UserRewardsDataSource.h"

#include <exception>

#include "foundation/ExceptionExtensions.h"
#include "foundation/GameData.h"
#include "server/rest/RestClient.h"

namespace game {

bool UserRewardsDataSource::RedeemingReward() {
    return instanceExists() && instance()->_redeemingReward;
}

platform::Observable<UserRewardResult> UserRewardsDataSource::RedeemFreeReward(UserFreeRewardType rewardType,
                                                                              bool adSkippedWithCoupon) {
    return platform::Observable<UserRewardResult>::Create(
        [rewardType, adSkippedWithCoupon](const platform::Observer<UserRewardResult>& observer) {
            // Looked up on subscription, so the stream may be built before the instance exists;
            // without one at that moment the observer hears nothing.
            auto* source = instance();
            if (!source) return platform::Disposable();
            return source->Redeem(rewardType, adSkippedWithCoupon, observer);
        });
}

platform::Disposable UserRewardsDataSource::Redeem(UserFreeRewardType rewardType, bool adSkippedWithCoupon,
                                                   const platform::Observer<UserRewardResult>& observer) {
    if (_redeemingReward) return platform::Disposable();
    _redeemingReward = true;
    auto self = RefAs<UserRewardsDataSource>();
    RestClient::UserRewards()
        .GetFreeUserReward(rewardType, adSkippedWithCoupon)
        .Subscribe(
            [self, rewardType, observer](const User& user) {
                // Freed before the observer is told, so its handler can start the next claim from
                // inside the callback.
                if (self) self->_redeemingReward = false;
                if (auto& live = GameData::User()) live->UpdateAll(user);
                try {
                    observer.OnNext(UserRewardResult(rewardType, user));
                } catch (...) {
                    ExceptionExtensions::LogException(std::current_exception());
                }
            },
            [self, observer](std::exception_ptr error) {
                if (self) self->_redeemingReward = false;
                ExceptionExtensions::LogException(error);
                observer.OnError(error);
            },
            [self] {
                // An answerless completion must free the flag too, or later claims would be
                // dropped.
                if (self) self->_redeemingReward = false;
            })
        .AddTo(*this);
    // The request is tied to this component, not to the caller: disposing the returned handle does
    // not cancel it.
    return platform::Disposable();
}

}  // namespace game
