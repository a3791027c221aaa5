// The seasonal quest pass: its state, level rewards, buying the next level, quest rewards and early
// quest resets, the quest tracked on a slot machine, and the end of its tutorial. Unlike every other
// endpoint object it fixes its address when it is created: the REST root of that moment followed by
// "/quest-pass", kept until the process ends, so a later address override does not reach it. Every
// call carries the access token, read at each attempt. Main thread only.
#pragma once

#include <cstdint>
#include <string>

#include "foundation/json/JsonEnum.h"
#include "foundation/json/JsonFwd.h"
#include "platform/rx/Observable.h"
#include "platform/rx/Unit.h"
#include "server/rest/BaseWS.h"
#include "server/rest/QuestPassRecords.h"

namespace game {

class QuestPassWS : public BaseWS {
public:
    // Every path below follows the quest-pass root.
    // GET "/state", 2 attempts, 3 s.
    platform::Observable<QuestPassState> GetQuestPassState();
    // POST "/levels/{rewardLevel}/rewards/collect?isPremiumReward={isPremiumReward}", 2 attempts, 3 s.
    platform::Observable<QuestPassCollectRewardResponse> CollectReward(std::int64_t rewardLevel, bool isPremiumReward);
    // POST "/levels/rewards/collect", 2 attempts, 3 s.
    platform::Observable<QuestPassCollectAllLevelRewardsResponse> CollectAllRewards();
    // POST "/tutorial/finish", no policy; the reply's body is ignored.
    platform::Observable<platform::Unit> FinishTutorial();
    // POST "/levels/buy", no policy.
    platform::Observable<QuestPassStateWithProfileResponse> PurchaseNextLevel();
    // POST "/quests/{questId}/collect?isAdReward={doubledRewards}&useAdCoupon={useAdCoupon}", no policy.
    platform::Observable<QuestPassCollectQuestResponse> CollectQuestReward(std::int64_t questId, bool doubledRewards,
                                                                           bool useAdCoupon);
    // POST "/quests/{questPeriod}/reset?isAdReward={isAdReward}&useAdCoupon={useAdCoupon}", no policy.
    platform::Observable<QuestPassStateWithProfileResponse> ResetQuest(QuestTimePeriod questPeriod, bool isAdReward,
                                                                       bool useAdCoupon);
    // GET "/quests/slots/{slotId}/tracked", no limit, 3 s.
    platform::Observable<TrackedSlotQuestPassQuest> GetTrackedSlotQuest(std::int64_t slotId);
    // POST "/quests/{questId}/slots/{slotId}/tracked/collect?isAdReward={isAdReward}&useAdCoupon={useAdCoupon}",
    // no policy.
    platform::Observable<QuestPassCollectSlotQuestRewardResponse> CollectQuestRewardOnSlot(std::int64_t questId,
                                                                                          std::int64_t slotId,
                                                                                          bool isAdReward,
                                                                                          bool useAdCoupon);

private:
    // The root under the environment's current address, read on every call as the other endpoints
    // read theirs: the registry outlives an engine, and a root fixed once would send a later
    // engine's calls to the first one's server. Fails as any call does while the address cannot be
    // read.
    const std::string& QuestPassBaseUrl();

    std::string _questPassBaseUrl;
};

}  // namespace game
