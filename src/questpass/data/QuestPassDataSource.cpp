/*
 * Holds the quest pass state, sends the requests that change it and publishes a copy after each
 * change. live_ is the working state that answers edit, and published_ is what subscribers see.
 * Most requests go through Run, which lets one through at a time by means of isRefreshingData_;
 * PurchaseNextLevel keeps the same flag by hand because its caller wants the result. A claim
 * answer updates the player's profile first, then live_, then announces the reward and publishes.
 */
#include "questpass/data/QuestPassDataSource.h"

#include <algorithm>
#include <exception>

#include "foundation/ExceptionExtensions.h"
#include "foundation/GameData.h"
#include "foundation/analytics/GameAnalytics.h"
#include "platform/engine/GameObject.h"
#include "server/rest/RestClient.h"
#include "ui/dialogs/DialogBuilder.h"
#include "ui/notifications/InGameNotifications.h"

namespace game {

QuestPassDataSource::~QuestPassDataSource() { subscriptions_.Dispose(); }

void QuestPassDataSource::OnDestroy() {
    subscriptions_.Dispose();
}

void QuestPassDataSource::Start() {
    auto alive = RefAs<QuestPassDataSource>();
    if (InGameNotificationsDataSource::instanceExists())
        subscriptions_.Add(InGameNotificationsDataSource::instance()->QuestCompletionEvent().Subscribe(
            [alive](const QuestPassQuestCompletionEventNotification&) {
                if (alive) alive->LoadData();
            }));
    // Loads once on start; after that each quest-completion notification loads again, unless a
    // request is already running.
    LoadData();
}

platform::Observable<QuestPassDataSource::State> QuestPassDataSource::DataChangedObservable() const {
    // The stream holds published_ and not this component. Empty states are filtered out, so a
    // subscriber can read the state without a null check.
    auto published = published_;
    return platform::Observable<State>::Create([published](const platform::Observer<State>& observer) {
        return published.Subscribe([observer](const State& state) {
            if (state) observer.OnNext(state);
        });
    });
}

QuestPassWS& QuestPassDataSource::Ws() const { return endpoint ? *endpoint : RestClient::QuestPass(); }

bool QuestPassDataSource::DailyRewardDoublingAvailable() {
    // Answers false until the first state has arrived, so no doubling is offered on unknown data.
    if (!instanceExists()) return false;
    const auto& live = instance()->live_;
    return live && live->user.canClaimDailyAdReward;
}

template <class T>
bool QuestPassDataSource::Run(platform::Observable<T> request, std::function<void(const T&)> onAnswer,
                              std::function<void(std::exception_ptr)> onError) {
    // A call made while another request runs is dropped, not queued, and false tells the caller
    // so.
    if (isRefreshingData_.Value()) return false;
    isRefreshingData_.SetValue(true);
    auto alive = RefAs<QuestPassDataSource>();
    // The flag is cleared in the handlers and again in Finally. The handlers do it before passing
    // the result on, so that a listener may start the next request from its callback; Finally
    // covers a request that ends without an answer or is disposed.
    subscriptions_.Add(request
                           .Finally([alive] {
                               if (alive) alive->isRefreshingData_.SetValue(false);
                           })
                           .Subscribe(
                               [alive, onAnswer](const T& answer) {
                                   // The answer handlers capture this bare, and this check is what
                                   // makes their use valid.
                                   if (!alive) return;
                                   alive->isRefreshingData_.SetValue(false);
                                   // An exception from a handler is logged and goes no further,
                                   // but whatever the handler had already changed stays changed.
                                   try {
                                       onAnswer(answer);
                                   } catch (...) {
                                       ExceptionExtensions::LogException(std::current_exception());
                                   }
                               },
                               [alive, onError](std::exception_ptr error) {
                                   ExceptionExtensions::LogException(error);
                                   if (!alive) return;
                                   alive->isRefreshingData_.SetValue(false);
                                   // A request with its own error handler does not reach the
                                   // shared requestFailed_ stream.
                                   if (onError)
                                       onError(error);
                                   else
                                       alive->requestFailed_.OnNext(error);
                               }));
    return true;
}

void QuestPassDataSource::Publish(const QuestPassState& state) {
    // Replaces the whole working state, so any reference taken from the old live_ must not be kept
    // across this call.
    live_ = std::make_shared<QuestPassState>(state);
    PublishLive();
}

// Needs live_ to be set, so the claim handlers return early when it is not.
void QuestPassDataSource::PublishLive() {
    try {
        // Reported on the first publish and then only when the premium flag changes. lastPremium_
        // is set after the call, so a report that throws is tried again on the next publish.
        if (!lastPremium_ || *lastPremium_ != live_->user.isPremium) {
            GameAnalytics::SetUserPropertyQuestPass(live_->user.isPremium);
            lastPremium_ = live_->user.isPremium;
        }
    } catch (...) {
        ExceptionExtensions::LogException(std::current_exception());
    }
    // Stands outside the try block, so an analytics failure cannot hold back the new state.
    // Subscribers get a separate state object, and are notified even if nothing differs.
    published_.SetValueAndForceNotify(live_->ShallowCopy());
}

void QuestPassDataSource::MergeClaim(const CollectRewardResponse& claim, bool storeLevelUp) {
    auto& user = GameData::User();
    if (!user) return;
    // Stored before UpdateAll, so the level-up reward is already there when the profile changes.
    if (storeLevelUp) user->LastLevelUpReward = claim.levelUpdate;
    user->UpdateAll(claim.updatedUser);
}

void QuestPassDataSource::ApplyQuestPassUser(const CollectRewardResponse& claim) {
    if (auto passUser = UpdatedQuestPassUser(claim)) live_->user = *passUser;
}

// One free or premium reward at any level is enough; an empty level list gives false. It must run
// after the levels change and before PublishLive.
void QuestPassDataSource::RecomputeLevelRewardAvailable() {
    live_->levelRewardAvailable =
        std::any_of(live_->seasonLevels.begin(), live_->seasonLevels.end(), [](const QuestPassSeasonLevel& level) {
            return level.freeReward.isAvailable || level.premiumReward.isAvailable;
        });
}

void QuestPassDataSource::LoadData() {
    Run<QuestPassState>(Ws().GetQuestPassState(), [this](const QuestPassState& state) { Publish(state); });
}

void QuestPassDataSource::CollectReward(std::int64_t rewardLevel, bool isPremiumReward) {
    // Tested here as well as in Run, so that no request is even built while another is running.
    if (isRefreshingData_.Value()) return;
    Run<QuestPassCollectRewardResponse>(
        Ws().CollectReward(rewardLevel, isPremiumReward),
        [this, rewardLevel](const QuestPassCollectRewardResponse& answer) {
            // The pass record is read first: an answer that does not read changes nothing.
            const auto passUser = UpdatedQuestPassUser(answer.claimRewardResponse);
            MergeClaim(answer.claimRewardResponse, true);
            // The profile has been updated by now even if no pass state was ever loaded; only the
            // pass part is skipped.
            if (!live_) return;
            auto& levels = *live_->seasonLevels;
            auto match = std::find_if(levels.begin(), levels.end(), [rewardLevel](const QuestPassSeasonLevel& level) {
                return level.seasonLevel == rewardLevel;
            });
            // Only the collected level is replaced. A level missing from the list is ignored, not
            // added.
            if (match != levels.end()) *match = answer.level;
            RecomputeLevelRewardAvailable();
            if (passUser) live_->user = *passUser;
            // Listeners hear of the reward before the new state is published. The false says that
            // the reward was not doubled.
            rewardCollected_.OnNext({answer.claimRewardResponse, false});
            PublishLive();
        });
}

void QuestPassDataSource::CollectAllRewards() {
    Run<QuestPassCollectAllLevelRewardsResponse>(
        Ws().CollectAllRewards(), [this](const QuestPassCollectAllLevelRewardsResponse& answer) {
            const auto passUser = UpdatedQuestPassUser(answer.claimRewardResponse);
            MergeClaim(answer.claimRewardResponse, true);
            if (!live_) return;
            // With everything collected the flag is simply cleared, without going through the new
            // levels.
            live_->levelRewardAvailable = false;
            live_->seasonLevels = SharedList<QuestPassSeasonLevel>(answer.levels);
            if (passUser) live_->user = *passUser;
            rewardCollected_.OnNext({answer.claimRewardResponse, false});
            PublishLive();
        });
}

platform::Observable<QuestPassState> QuestPassDataSource::PurchaseNextLevel() {
    // While another request runs the caller gets a stream that completes without a value, not an
    // error.
    if (isRefreshingData_.Value()) return platform::Observable<QuestPassState>::Empty();
    // Raised at the call, while the Finally that lowers it is attached on subscription, so the
    // caller has to subscribe to the returned stream.
    isRefreshingData_.SetValue(true);
    auto alive = RefAs<QuestPassDataSource>();
    auto request = Ws().PurchaseNextLevel();
    return platform::Observable<QuestPassState>::Create([alive, request](const platform::Observer<QuestPassState>& observer) {
        return request
            .Finally([alive] {
                if (alive) alive->isRefreshingData_.SetValue(false);
            })
            .Subscribe(
                [alive, observer](const QuestPassStateWithProfileResponse& answer) {
                    if (alive) {
                        alive->isRefreshingData_.SetValue(false);
                        if (auto& user = GameData::User()) user->UpdateAll(answer.user);
                        // Published before the answer is passed on, so the caller's handler
                        // already finds the new state here. The caller gets the answer even when
                        // this component is gone.
                        alive->Publish(answer.state);
                    }
                    observer.OnNext(answer.state);
                },
                [alive, observer](std::exception_ptr error) {
                    if (alive) alive->isRefreshingData_.SetValue(false);
                    observer.OnError(error);
                },
                [observer] { observer.OnCompleted(); });
    });
}

void QuestPassDataSource::CollectQuestReward(std::int64_t questId, bool doubled, bool useAdCoupon) {
    Run<QuestPassCollectQuestResponse>(
        Ws().CollectQuestReward(questId, doubled, useAdCoupon),
        [this, doubled](const QuestPassCollectQuestResponse& answer) {
            const auto passUser = UpdatedQuestPassUser(answer.claimRewardResponse);
            // Passes false, so a quest reward leaves LastLevelUpReward as it was, unlike the level
            // rewards above.
            MergeClaim(answer.claimRewardResponse, false);
            if (!live_) return;
            // The quest's points can unlock levels, so the whole list is taken from the answer and
            // the availability flag is recomputed below.
            live_->seasonLevels = SharedList<QuestPassSeasonLevel>(answer.seasonLevels);
            auto& quests = *live_->quests;
            auto match = std::find_if(quests.begin(), quests.end(), [&answer](const QuestPassQuest& quest) {
                return quest.id == answer.collectedQuestId;
            });
            // The quest stays in the list, marked as collected, until a later state replaces the
            // list.
            if (match != quests.end()) match->isCollected = true;
            RecomputeLevelRewardAvailable();
            if (passUser) live_->user = *passUser;
            rewardCollected_.OnNext({answer.claimRewardResponse, doubled});
            PublishLive();
        });
}

void QuestPassDataSource::ResetQuests(QuestTimePeriod questTimePeriod, bool isAdReward, bool useAdCoupon) {
    Run<QuestPassStateWithProfileResponse>(
        Ws().ResetQuest(questTimePeriod, isAdReward, useAdCoupon),
        [this](const QuestPassStateWithProfileResponse& answer) {
            if (auto& user = GameData::User()) user->UpdateAll(answer.user);
            Publish(answer.state);
            // Sent after Publish, so a listener that reads the state already finds the new quests.
            questsReset_.OnNext(platform::Unit{});
        },
        [](std::exception_ptr error) {
            DialogBuilder::ShowSimpleInformationDialog(ExceptionExtensions::ParsePotentialWwwErrorMessage(error).message);
        });
}

// Goes around Run: it neither waits for a running request nor blocks the next one, and the caller
// handles its errors.
platform::Observable<platform::Unit> QuestPassDataSource::FinishTutorial() {
    return Ws().FinishTutorial();
}

// Calling it again while an instance exists does nothing, so there is one source to share.
void AddQuestPassManagers(const platform::Ref<platform::GameObject>& root) {
    if (!QuestPassDataSource::instanceExists())
        platform::GameObject::Create("QuestPassDataSource", root)->AddComponent<QuestPassDataSource>();
}

}  // namespace game
