// The one holder of the signed-in player's quest-pass state. It loads the state, runs every action of
// the pass against the server (a level reward, all level rewards, the next level bought, a quest
// reward, an early reset of a period), patches its live state with each answer, merges the player
// that each answer carries into the shared User and publishes a new copy of the live state. Copies
// share the live state's lists, so a quest marked collected shows through earlier copies too. One
// request runs at a time: a call made meanwhile, a reload for a quest-completion notice included, is
// dropped. Kept with the lobby's managers over the machines' scenes; main thread only.
#pragma once

#include <exception>
#include <memory>
#include <optional>

#include "foundation/Singleton.h"
#include "foundation/rewards/CollectRewardResponse.h"
#include "platform/rx/Disposable.h"
#include "platform/rx/Observable.h"
#include "platform/rx/ReactiveProperty.h"
#include "platform/rx/Subject.h"
#include "platform/rx/Unit.h"
#include "server/rest/QuestPassRecords.h"
#include "server/rest/QuestPassWS.h"

namespace game {

struct RewardCollectData {
    CollectRewardResponse Response;
    // The reward was doubled for an advert.
    bool Doubled = false;
};

class QuestPassDataSource : public Singleton<QuestPassDataSource> {
public:
    using State = std::shared_ptr<const QuestPassState>;

    ~QuestPassDataSource() override;

    // The endpoint of the calls; none: the client's registry, whose root is fixed for the process.
    std::shared_ptr<QuestPassWS> endpoint;

    // Each published state, a new copy each time; a subscriber gets the last one at once, nothing
    // before the first publication.
    platform::Observable<State> DataChangedObservable() const;
    // The last published state; none before the first.
    const State& LastPublishedState() const { return published_.Value(); }
    // True while a request of this holder is in flight.
    const platform::ReactiveProperty<bool>& IsRefreshingData() const { return isRefreshingData_; }
    // After each collected level reward, all level rewards or quest reward, before the new state.
    platform::Observable<RewardCollectData> OnRewardCollectedEvent() const { return rewardCollected_.AsObservable(); }
    // After each early reset, after the new state.
    platform::Observable<platform::Unit> OnQuestsReset() const { return questsReset_.AsObservable(); }
    // Each failed load or collection, after it was logged and the flag cleared; the early reset tells
    // its own failures and the next-level purchase leaves them to its caller.
    platform::Observable<std::exception_ptr> OnRequestFailed() const { return requestFailed_.AsObservable(); }
    // The live state's daily advert doubling; false while there is no holder or no state.
    static bool DailyRewardDoublingAvailable();

    void LoadData();
    void CollectReward(std::int64_t rewardLevel, bool isPremiumReward);
    void CollectAllRewards();
    // Cold: the flag is set at the call, the request goes out when the caller subscribes. While
    // another request runs: an empty stream that sends nothing. Failures are the caller's.
    platform::Observable<QuestPassState> PurchaseNextLevel();
    void CollectQuestReward(std::int64_t questId, bool doubled, bool useAdCoupon);
    // A failure shows the information dialog with the failure's text.
    void ResetQuests(QuestTimePeriod questTimePeriod, bool isAdReward, bool useAdCoupon);
    // The request as it is: no guard, no state change.
    platform::Observable<platform::Unit> FinishTutorial();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    // The guarded run of a request: none while another runs; the flag clears when it ends.
    template <class T>
    bool Run(platform::Observable<T> request, std::function<void(const T&)> onAnswer,
             std::function<void(std::exception_ptr)> onError = {});
    QuestPassWS& Ws() const;
    void Publish(const QuestPassState& state);
    void PublishLive();
    void MergeClaim(const CollectRewardResponse& claim, bool storeLevelUp);
    void ApplyQuestPassUser(const CollectRewardResponse& claim);
    void RecomputeLevelRewardAvailable();

    platform::ReactiveProperty<State> published_;
    platform::ReactiveProperty<bool> isRefreshingData_{false};
    platform::Subject<RewardCollectData> rewardCollected_;
    platform::Subject<platform::Unit> questsReset_;
    platform::Subject<std::exception_ptr> requestFailed_;
    std::shared_ptr<QuestPassState> live_;
    std::optional<bool> lastPremium_;
    platform::CompositeDisposable subscriptions_;
};

// Puts the quest-pass holder under the lobby's managers (once).
void AddQuestPassManagers(const platform::Ref<platform::GameObject>& root);

}  // namespace game
