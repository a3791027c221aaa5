// The stand-in server's quest pass, called in-process over loopback: the pass of a new player, quests
// counted from booked spins and collected on a machine, levels bought and their rewards, the premium
// pass bought through the store, and early resets. Every answer is read through the client's records.
#include <gtest/gtest.h>
#include <httplib.h>

#include <algorithm>

#include "apps/StandInSession.h"
#include "foundation/json/JsonSettings.h"
#include "server/rest/AuthWS.h"
#include "server/rest/JackpotWS.h"
#include "server/rest/QuestPassRecords.h"
#include "server/rest/StoreWS.h"
#include "support/FrameDriver.h"
#include "support/TempDir.h"

namespace {

using game::JsonSettings;
using game::QuestPassState;
using game::QuestType;

constexpr std::int64_t kDayMs = 24LL * 60 * 60 * 1000;

// The server runs with two machines, 3 and 9001, so that spins on one can be told apart from spins
// on the other. State() returns a snapshot, so a test calls it again after each action whose
// effect it wants to see.
class StandInQuestPassTest : public standin::StandInSessionTest {
protected:
    StandInQuestPassTest() {
        auto options = BaseOptions();
        options.slotIds = {3, 9001};
        options.storeDataDir = KV_DATA_DIR;
        StartServer(options);
    }

    QuestPassState State() {
        auto res = Get("/rest/quest-pass/state");
        EXPECT_EQ(res->status, 200) << res->body;
        return JsonSettings::Deserialize<QuestPassState>(res->body);
    }
    // Books one spin without a win and returns the server's answer, which carries the player's new
    // balance and the tracked quest.
    game::SlotSpinResponse Spin(std::int64_t slot) {
        auto res = client->Post("/rest/slot/spin", Bearer(), standin::Encrypt(standin::Report(10, 0, 0, slot)),
                                "application/octet-stream");
        EXPECT_EQ(res->status, 200) << res->body;
        return JsonSettings::Deserialize<game::SlotSpinResponse>(res->body);
    }
    // Period and type alone do not identify a quest: the daily ANY_SLOT_SPIN exists both as a free
    // and as a premium quest, hence the third key. The result refers into the state passed in, so
    // that state must be a named object that outlives it.
    static const game::QuestPassQuest& Find(const QuestPassState& state, game::QuestTimePeriod period, QuestType type,
                                            bool premium = false) {
        auto found = std::find_if(state.quests.begin(), state.quests.end(), [&](const game::QuestPassQuest& q) {
            return q.questPeriodType == period && q.questName == type && q.premium == premium;
        });
        EXPECT_NE(found, state.quests.end());
        return *found;
    }
};

}  // namespace

// Catches a pass the client cannot read, a season of the wrong length, levels not from the data file,
// or a period without its quests.
TEST_F(StandInQuestPassTest, ANewPlayerHasASeasonOfLevelsAndQuestsOfEachPeriod) {
    const auto state = State();
    // The clock is read after the state was fetched. A season end set 20 days ahead of the
    // server's own reading then still lies within 20 days of now; read the other way round, the
    // few milliseconds between could break the upper bound.
    const auto now = std::chrono::duration_cast<std::chrono::milliseconds>(
                         std::chrono::system_clock::now().time_since_epoch())
                         .count();
    EXPECT_GT(state.season.endTime, now + 19 * kDayMs);
    EXPECT_LE(state.season.endTime, now + 20 * kDayMs);
    ASSERT_EQ(state.seasonLevels.size(), 6u);
    EXPECT_EQ(state.seasonLevels[0].requiredRp, 100);
    // The third level has no free reward, which is why a later test counts one collectible reward
    // fewer than the levels reached would suggest.
    EXPECT_FALSE(state.seasonLevels[2].freeReward.reward.has_value());
    EXPECT_EQ(state.user.reputationLevel, 0);
    EXPECT_FALSE(state.user.isPremium);
    EXPECT_TRUE(state.tutorialAvailable);
    EXPECT_EQ(Find(state, game::QuestTimePeriod::DAILY, QuestType::SLOT_SPIN).conditionValue, 3);
    // The results of these three calls are dropped on purpose, as the check that the quest exists
    // is made inside Find.
    Find(state, game::QuestTimePeriod::DAILY, QuestType::ANY_SLOT_SPIN, true);
    Find(state, game::QuestTimePeriod::WEEKLY, QuestType::ANY_SLOT_SPIN);
    Find(state, game::QuestTimePeriod::MONTHLY, QuestType::ANY_SLOT_SPIN);
    EXPECT_EQ(state.questResetPrices.size(), 3u);
    EXPECT_EQ(state.AvailableCollectibleRewardsCount(), 0);
    // Sent through the bare client without the bearer header, so the server must refuse it.
    EXPECT_EQ(client->Get("/rest/quest-pass/state")->status, 401);
    ASSERT_EQ(Post("/rest/quest-pass/tutorial/finish")->status, 200);
    EXPECT_FALSE(State().tutorialAvailable);
}

// Catches spins counted on the wrong machine's quest, a premium quest counted for a free player, a
// spin answer without the tracked quest, or a quest collected twice.
TEST_F(StandInQuestPassTest, SpinsCountTheQuestsAndTheTrackedQuestIsCollectedOnce) {
    // Nine spins on 9001 and one on 3 make ten in all. The quest for any machine reaches 10, while
    // the SLOT_SPIN quest counts only the single spin on machine 3.
    for (int spin = 1; spin <= 9; ++spin) Spin(9001);
    auto answer = Spin(3);
    const auto onClassic = game::TrackedSlotQuestPassQuest::FromAnswer(answer.quest);
    ASSERT_TRUE(onClassic && onClassic->quest);
    EXPECT_EQ(onClassic->quest->questName, QuestType::SLOT_SPIN);  // the machine's own quest first
    EXPECT_EQ(onClassic->quest->points, 1);
    const auto state = State();
    EXPECT_EQ(Find(state, game::QuestTimePeriod::DAILY, QuestType::ANY_SLOT_SPIN).points, 10);
    EXPECT_EQ(Find(state, game::QuestTimePeriod::DAILY, QuestType::ANY_SLOT_SPIN, true).points, 0);
    // Only the free daily quest for any machine is complete: SLOT_SPIN stands at 1 of the 3 spins
    // it needs, and the premium quest did not count.
    EXPECT_EQ(state.AvailableCollectibleQuestsCount(), 1);

    auto tracked = JsonSettings::Deserialize<game::TrackedSlotQuestPassQuest>(
        Get("/rest/quest-pass/quests/slots/9001/tracked")->body);
    ASSERT_TRUE(tracked.quest && tracked.quest->CanBeCollected());
    // The path is kept with the id of this quest so that the last line of the test can try to
    // collect the very same quest again, after the tracked quest has moved on to the weekly one.
    const auto path = "/rest/quest-pass/quests/" + std::to_string(tracked.quest->id) + "/slots/9001/tracked/collect";
    auto collected = Post(path + "?isAdReward=True&useAdCoupon=False");
    ASSERT_EQ(collected->status, 200) << collected->body;
    const auto claim = JsonSettings::Deserialize<game::QuestPassCollectSlotQuestRewardResponse>(collected->body);
    EXPECT_EQ(claim.collectedQuestId, tracked.quest->id);
    ASSERT_TRUE(claim.trackedQuest && claim.trackedQuest->quest);
    EXPECT_EQ(claim.trackedQuest->quest->questPeriodType, game::QuestTimePeriod::WEEKLY);
    EXPECT_FALSE(claim.trackedQuest->canClaimDailyAdReward);  // the doubling of the day is spent
    const auto passUser = game::UpdatedQuestPassUser(claim.claimRewardResponse);
    ASSERT_TRUE(passUser);
    EXPECT_EQ(passUser->reputationLevel, 1);  // 50 points, doubled: the first level's 100 reached
    EXPECT_EQ(passUser->reputationPoints, 0);
    // The last spin's answer serves as the baseline because no spin is booked between it and the
    // collection, so the difference is the quest's reward alone.
    EXPECT_EQ(claim.claimRewardResponse.updatedUser.profile->coins.Value(),
              answer.userResponse.profile->coins.Value() + 2000);
    EXPECT_EQ(Post(path + "?isAdReward=False&useAdCoupon=False")->status, 400);
}

// Catches a level bought without tokens, a premium reward for a free player, a reward collected twice,
// or a final level that does not repeat.
TEST_F(StandInQuestPassTest, BoughtLevelsPayTheirRewardsAndTheFinalLevelRepeats) {
    EXPECT_EQ(Post("/rest/quest-pass/levels/buy")->status, 400);
    // Two grants of 100 tokens have to cover all six purchases in this test. The balance of 180
    // after the first means that a level costs 20 for a player who started with none.
    Post("/rest/user/add100tokens");
    Post("/rest/user/add100tokens");
    auto bought = Post("/rest/quest-pass/levels/buy");
    ASSERT_EQ(bought->status, 200) << bought->body;
    const auto answer = JsonSettings::Deserialize<game::QuestPassStateWithProfileResponse>(bought->body);
    EXPECT_EQ(answer.state.user.reputationLevel, 1);
    EXPECT_EQ(answer.user.profile->tokens.Value(), 180);
    EXPECT_TRUE(answer.state.levelRewardAvailable);
    // Level 1 is reached at this point, so the refusal comes from the missing premium pass and not
    // from the level.
    EXPECT_EQ(Post("/rest/quest-pass/levels/1/rewards/collect?isPremiumReward=True")->status, 400);
    auto reward = Post("/rest/quest-pass/levels/1/rewards/collect?isPremiumReward=False");
    ASSERT_EQ(reward->status, 200) << reward->body;
    const auto level = JsonSettings::Deserialize<game::QuestPassCollectRewardResponse>(reward->body);
    EXPECT_TRUE(level.level.freeReward.isCollected);
    EXPECT_FALSE(level.level.freeReward.isAvailable);
    EXPECT_EQ(Post("/rest/quest-pass/levels/1/rewards/collect?isPremiumReward=False")->status, 400);

    // With the level bought above, five more make six, the number of levels in the season, so the
    // next purchase has nothing left to buy.
    for (int i = 0; i < 5; ++i) ASSERT_EQ(Post("/rest/quest-pass/levels/buy")->status, 200);
    EXPECT_EQ(Post("/rest/quest-pass/levels/buy")->status, 400);  // nothing after the final level
    const auto state = State();
    EXPECT_EQ(state.seasonLevels[5].stackedFreeRewardsToCollect, 1);
    // Level 1 is not in the count because its reward was collected above: six levels less that one
    // and the empty third leave 4.
    EXPECT_EQ(state.AvailableCollectibleRewardsCount(), 4);  // levels 2, 4, 5 and the final one; 3 has none
    auto all = Post("/rest/quest-pass/levels/rewards/collect");
    ASSERT_EQ(all->status, 200) << all->body;
    const auto collected = JsonSettings::Deserialize<game::QuestPassCollectAllLevelRewardsResponse>(all->body);
    // The answer lists all six levels of the season, not just the four that still had a reward to
    // pay.
    EXPECT_EQ(collected.levels.size(), 6u);
    EXPECT_EQ(State().AvailableCollectibleRewardsCount(), 0);
}

// Catches a premium pass that the store does not offer or whose purchase leaves the player free, and
// resets that cost nothing or reset the wrong period.
TEST_F(StandInQuestPassTest, TheStoreSellsThePremiumPassAndResetsGiveNewQuests) {
    auto store = JsonSettings::Deserialize<game::StoreStateResponse>(Get("/rest/store/state")->body);
    ASSERT_TRUE(store.questPassOffer && store.questPassOffer->questPassPremiumProduct &&
                store.questPassOffer->questPassUltimateProduct);
    EXPECT_EQ(store.questPassOffer->questPassPremiumProduct->iapPackage, "quest_pass_premium");
    EXPECT_EQ(store.questPassOffer->questPassUltimateProduct->iapPackage, "quest_pass_ultimate");
    // A purchase takes three steps in this order: an order for the offered product, a sandbox
    // payment that yields a transaction id and a receipt, and a completion that hands both back
    // under the order's id.
    const auto order = JsonSettings::Deserialize<game::StoreOrderResponse>(
        Post("/rest/store/orders",
             JsonSettings::Serialize(game::StoreOrderRequest{1, store.questPassOffer->questPassPremiumProduct->id}))
            ->body);
    const auto paid = JsonSettings::Parse(
        client->Post("/sandbox-store/purchase", R"({"productId":"quest_pass_premium"})", "application/json")->body);
    game::CompleteIapOrderRequest completion{"quest_pass_premium", paid.at("transactionId").get<std::string>(),
                                             paid.at("receipt").get<std::string>(), 4.99, "USD",
                                             game::AppStore::GOOGLE_PLAY};
    auto completed = Post("/rest/store/orders/" + order.id + "/complete-iap", JsonSettings::Serialize(completion));
    ASSERT_EQ(completed->status, 200) << completed->body;
    EXPECT_TRUE(State().user.isPremium);
    store = JsonSettings::Deserialize<game::StoreStateResponse>(Get("/rest/store/state")->body);
    // Once the pass is owned, the store no longer offers it.
    EXPECT_FALSE(store.questPassOffer);

    // Taken after the purchase and before any reset, so a changed quest id can only come from the
    // reset requests below.
    const auto before = State();
    EXPECT_EQ(Post("/rest/quest-pass/quests/WEEKLY/reset?isAdReward=False&useAdCoupon=False")->status, 400);  // no tokens
    // An advert does not pay for a weekly reset, though the same request for the daily period
    // succeeds next.
    EXPECT_EQ(Post("/rest/quest-pass/quests/WEEKLY/reset?isAdReward=True&useAdCoupon=False")->status, 400);
    auto reset = Post("/rest/quest-pass/quests/DAILY/reset?isAdReward=True&useAdCoupon=False");
    ASSERT_EQ(reset->status, 200) << reset->body;
    const auto after = JsonSettings::Deserialize<game::QuestPassStateWithProfileResponse>(reset->body).state;
    // The new quest has the same period and type as the old one, so only its id shows that it was
    // replaced. The unchanged weekly id also shows that the two refused resets left that period
    // alone.
    EXPECT_NE(Find(after, game::QuestTimePeriod::DAILY, QuestType::ANY_SLOT_SPIN).id,
              Find(before, game::QuestTimePeriod::DAILY, QuestType::ANY_SLOT_SPIN).id);
    EXPECT_EQ(Find(after, game::QuestTimePeriod::WEEKLY, QuestType::ANY_SLOT_SPIN).id,
              Find(before, game::QuestTimePeriod::WEEKLY, QuestType::ANY_SLOT_SPIN).id);
    // An unknown period is answered with 404, unlike the 400 for a known period whose reset is
    // refused.
    EXPECT_EQ(Post("/rest/quest-pass/quests/YEARLY/reset?isAdReward=True&useAdCoupon=False")->status, 404);
}
