// The quests page and its reset button against the test's own game server: the order of the list,
// the tile's texts, taps on premium, weekly and daily quests, quests on an unknown machine, the
// countdowns to the natural resets and the three ways to pay a reset.
#include <gtest/gtest.h>

#include "foundation/GameData.h"
#include "foundation/i18n/I18n.h"
#include "foundation/json/JsonSettings.h"
#include "foundation/time/DateTimeUtil.h"
#include "questpass/quests/QuestPassQuestsPage.h"
#include "questpass/support/QuestPassFixture.h"
#include "store/ads/AdsController.h"
#include "store/ads/FreeRewardsWindow.h"
#include "ui/dialogs/DialogWindow.h"
#include "ui/rewards/RewardsWindow.h"

using namespace game;
using questpasstest::QuestPassFixture;
using testsupport::Reply;

namespace {

class QuestsPage : public QuestPassFixture {
protected:
    platform::Ref<QuestPassQuestsController> Page() { return Find<QuestPassQuestsController>(); }
    platform::Ref<QuestResetButton> Reset() { return Find<QuestResetButton>(); }
    void OpenOnQuests(const std::string& state) {
        Publish(state);
        OpenWindow()->navigationController->Navigate(1);
        frames.Tick(2);
    }
    std::size_t Posts(const std::string& piece) const {
        std::size_t count = 0;
        for (const auto& r : server.Requests())
            if (r.method == "POST" && r.target.find(piece) != std::string::npos) ++count;
        return count;
    }
    std::string LastPostTarget() const {
        std::string target;
        for (const auto& r : server.Requests())
            if (r.method == "POST") target = r.target;
        return target;
    }
};

}  // namespace

// Catches a wrong sort key or order among the three flags and the ids.
TEST_F(QuestsPage, QuestsAreOrderedUncollectedPremiumCollectableThenById) {
    const auto state = JsonSettings::Deserialize<QuestPassState>(State(
        "[]", "[" + Quest(1, R"("points":10,"isCollected":true)") + "," + Quest(2, R"("premium":true,"points":10)") +
                  "," + Quest(3, R"("points":10)") + "," + Quest(4, R"("premium":true,"points":2)") + "," +
                  Quest(7, R"("points":1)") + "," + Quest(5, R"("points":3)") + "," +
                  Quest(9, R"("questPeriodType":"WEEKLY")") + "]"));
    std::vector<std::int64_t> ids;
    for (const auto& quest : QuestPassQuestsController::QuestsOf(state, QuestTimePeriod::DAILY)) ids.push_back(quest.id);
    EXPECT_EQ(ids, (std::vector<std::int64_t>{2, 4, 3, 5, 7, 1}));
}

// Catches a fraction shown past the goal, a machine's name made up, a missing note or icon, and a
// tap on the unknown machine that goes anywhere but the update dialog.
TEST_F(QuestsPage, TheTileShowsProgressRewardsAndAnUnknownMachine) {
    OpenOnQuests(State("[]", "[" + Quest(1, R"("points":12)") + "," +
                                 Quest(2, R"("questName":"SLOT_SPIN","conditionValue":9999,"points":3)") + "]"));
    const auto& views = Page()->Views();
    ASSERT_EQ(views.size(), 2u);
    EXPECT_EQ(views[0]->progressText->text(), "Collect");
    EXPECT_EQ(views[0]->rpRewardText->text(), "50");
    EXPECT_EQ(views[0]->coinsRewardText->text(), "25K");
    EXPECT_TRUE(views[0]->IsHighlightPulsing());
    EXPECT_FLOAT_EQ(views[0]->progressBar->fillAmount(), 1.0f);
    EXPECT_EQ(views[1]->progressText->text(), "3/10");
    EXPECT_NE(views[1]->descriptionText->text().find("?"), std::string::npos);
    EXPECT_NE(views[1]->descriptionText->text().find(I18n::Get("SLOT_UNAVAILABLE_IN_QUEST_MESSAGE")), std::string::npos);
    EXPECT_EQ(views[1]->iconView->shownSprite(), views[1]->iconView->iconSlotSprite);
    ASSERT_TRUE(Click(views[1]->button));
    frames.Advance(0.5);
    auto dialog = Find<DialogWindow>();
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->messageText->text(), I18n::Get("APPLICATION_UPDATE_TEXT"));
}

// Catches a locked premium quest that collects, a weekly quest sent through the deferred window, or
// a daily one sent at once while it could be doubled.
TEST_F(QuestsPage, TapsCollectOrOpenThePurchaseAsThePassAndPeriodSay) {
    const std::string quests = "[" + Quest(1, R"("premium":true,"points":10)") + "," +
                               Quest(2, R"("questPeriodType":"WEEKLY","points":10)") + "," + Quest(3, R"("points":10)") +
                               "]";
    OpenOnQuests(State("[]", quests));
    ASSERT_TRUE(Click(Page()->Views()[0]->button));
    EXPECT_TRUE(PurchaseWindowOpen());
    EXPECT_EQ(Posts("/collect"), 0u);

    const auto collected = R"({"claimRewardResponse":{"claimedReward":{"components":[{"type":"COINS","value":25000}]},)"
                           R"("updatedUser":{"id":17,"profile":{"coins":30000},"misc":{},"gameSettings":{}}},)"
                           R"("collectedQuestId":2,"seasonLevels":[]})";
    server.On("POST", "/rest/quest-pass/quests/2/collect", Reply::Ok(collected));
    Find<QuestPassQuestPeriodSelector>()->ChangeSelection(QuestTimePeriod::WEEKLY);
    frames.Tick();
    ASSERT_TRUE(Click(Page()->Views()[0]->button));
    TickUntil([&] { return Posts("/quests/2/collect") == 1; }, "the weekly collection");
    EXPECT_NE(LastPostTarget().find("isAdReward=False&useAdCoupon=False"), std::string::npos);
    TickUntil([] { return !QuestPassStateFeed::IsRefreshing(); }, "the answer");
    frames.Advance(0.6);
    auto shown = Find<RewardsWindow>();
    ASSERT_TRUE(shown);
    EXPECT_FALSE(shown->DeferredMode());
    ASSERT_TRUE(Click(shown->collectButton));
    frames.Advance(1.0);

    // A daily quest while doubling is on: the deferred rewards window, nothing sent yet.
    auto doubling = State("[]", quests);
    const std::string off = R"("canClaimDailyAdReward":false)";
    doubling.replace(doubling.find(off), off.size(), R"("canClaimDailyAdReward":true)");
    Publish(doubling);
    Find<QuestPassQuestPeriodSelector>()->ChangeSelection(QuestTimePeriod::DAILY);
    frames.Tick();
    const auto before = Posts("/collect");
    ASSERT_TRUE(Click(Page()->Views()[1]->button));
    frames.Advance(0.6);
    auto rewards = Find<RewardsWindow>();
    ASSERT_TRUE(rewards);
    EXPECT_TRUE(rewards->DeferredMode());
    EXPECT_EQ(Posts("/collect"), before);
}

// Catches a daily quest that asks for Collect twice: its deferred window collected without doubling
// must close, credit the claim and leave no second window over the pass.
TEST_F(QuestsPage, ADailyQuestsRewardsWindowClosesAtOneCollect) {
    auto doubling = State("[]", "[" + Quest(3, R"("points":10)") + "]");
    const std::string off = R"("canClaimDailyAdReward":false)";
    doubling.replace(doubling.find(off), off.size(), R"("canClaimDailyAdReward":true)");
    OpenOnQuests(doubling);
    server.On("POST", "/rest/quest-pass/quests/3/collect",
              Reply::Ok(R"({"claimRewardResponse":{"claimedReward":{"components":[{"type":"COINS","value":25000}]},)"
                        R"("updatedUser":{"id":17,"profile":{"coins":30000},"misc":{},"gameSettings":{}}},)"
                        R"("collectedQuestId":3,"seasonLevels":[]})"));
    ASSERT_TRUE(Click(Page()->Views()[0]->button));
    frames.Advance(0.6);
    auto deferred = Find<RewardsWindow>();
    ASSERT_TRUE(deferred && deferred->DeferredMode());
    ASSERT_TRUE(Click(deferred->collectButton));
    TickUntil([&] { return Posts("/quests/3/collect") == 1; }, "the collection");
    TickUntil([] { return !QuestPassStateFeed::IsRefreshing(); }, "the answer");
    frames.Advance(1.0);
    EXPECT_EQ(GameData::User()->profile->coins.Value(), 30000);
    EXPECT_FALSE(Find<RewardsWindow>()) << "a second rewards window asks for Collect again";
}

// Catches countdowns to the wrong natural reset: weeks from Monday, months from the first.
TEST_F(QuestsPage, TheCountdownsRunToTheNaturalResets) {
    constexpr std::int64_t kHour = 60LL * 60 * 1000;
    // 2027-01-03 is a Sunday; 2027-01-31 the last day of its month.
    const auto sunday2300 = DateTimeUtil::ToUnixMillis(DateTime{2027, 1, 3, 23, 0, 0});
    const auto lastDayNoon = DateTimeUtil::ToUnixMillis(DateTime{2027, 1, 31, 12, 0, 0});
    EXPECT_EQ(QuestResetButton::MillisToReset(QuestTimePeriod::WEEKLY, sunday2300), kHour);
    EXPECT_EQ(QuestResetButton::MillisToReset(QuestTimePeriod::DAILY, sunday2300), kHour);
    EXPECT_EQ(QuestResetButton::MillisToReset(QuestTimePeriod::MONTHLY, lastDayNoon), 12 * kHour);
    EXPECT_EQ(QuestResetButton::MillisToReset(QuestTimePeriod::WEEKLY, sunday2300 + 2 * kHour), 7 * 24 * kHour - kHour);
}

// Catches the price shown beside the advert icon, a token reset confirmed without the tokens, a time
// coupon that plays an advert, or a cancelled advert that still resets.
TEST_F(QuestsPage, TheResetButtonPaysWithTokensAnAdvertOrATimeCoupon) {
    OpenOnQuests(State("[]", "[" + Quest(1, "") + "]"));
    auto reset = Reset();
    ASSERT_TRUE(reset);
    EXPECT_TRUE(reset->gameObject().activeSelf());
    EXPECT_EQ(reset->priceText->text(), "20");
    EXPECT_TRUE(reset->tokenIcon->activeSelf());
    EXPECT_FALSE(reset->adIcon->activeSelf());

    // Daily for 20 tokens: confirmed with the price, then sent without the advert flags.
    server.On("POST", "/rest/quest-pass/quests/DAILY/reset",
              Reply::Ok(R"({"user":{"id":17,"profile":{"coins":5000,"tokens":80},"misc":{},"gameSettings":{}},"state":)" +
                        State("[]") + "}"));
    ASSERT_TRUE(Click(reset->button));
    frames.Advance(0.5);
    auto dialog = Find<DialogWindow>();
    ASSERT_TRUE(dialog);
    EXPECT_NE(dialog->messageText->text().find("20"), std::string::npos);
    EXPECT_EQ(Posts("/reset"), 0u);
    ASSERT_TRUE(Click(dialog->positiveButton));
    TickUntil([&] { return Posts("/quests/DAILY/reset") == 1; }, "the token reset");
    EXPECT_NE(LastPostTarget().find("isAdReward=False&useAdCoupon=False"), std::string::npos);
    TickUntil([] { return !QuestPassStateFeed::IsRefreshing(); }, "the reset's answer");
    frames.Advance(0.5);

    // Weekly offers the advert: no price; declining the advert's choice sends nothing.
    Find<QuestPassQuestPeriodSelector>()->ChangeSelection(QuestTimePeriod::WEEKLY);
    frames.Tick();
    EXPECT_FALSE(reset->priceText->gameObject().activeSelf());
    EXPECT_TRUE(reset->adIcon->activeSelf());
    ASSERT_TRUE(Click(reset->button));
    frames.Advance(0.5);
    auto choice = Find<FreeRewardsWindow>();
    ASSERT_TRUE(choice);
    ASSERT_TRUE(Click(choice->closeButton));
    frames.Advance(0.5);
    EXPECT_EQ(Posts("/quests/WEEKLY/reset"), 0u);

    // With a running time coupon: a confirmation, then both flags, no advert.
    Profile().timeAdCouponExpirationTime.SetValue(kNow + 60'000);
    server.On("POST", "/rest/quest-pass/quests/WEEKLY/reset",
              Reply::Ok(R"({"user":{"id":17,"profile":{"coins":5000},"misc":{},"gameSettings":{}},"state":)" + State("[]") + "}"));
    ASSERT_TRUE(Click(reset->button));
    frames.Advance(0.5);
    EXPECT_FALSE(Find<FreeRewardsWindow>());
    dialog = Find<DialogWindow>();
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->messageText->text(), I18n::Get("QUESTS_RESET_CONFIRMATION_MESSAGE"));
    ASSERT_TRUE(Click(dialog->positiveButton));
    TickUntil([&] { return Posts("/quests/WEEKLY/reset") == 1; }, "the coupon reset");
    EXPECT_NE(LastPostTarget().find("isAdReward=True&useAdCoupon=True"), std::string::npos);
    TickUntil([] { return !QuestPassStateFeed::IsRefreshing(); }, "the reset's answer");

    // Too few tokens for the daily reset: the not-enough-tokens dialog.
    Profile().tokens.SetValue(5);
    Find<QuestPassQuestPeriodSelector>()->ChangeSelection(QuestTimePeriod::DAILY);
    frames.Advance(0.5);
    for (auto& open : frames.engine().FindObjectsOfType<DialogWindow>()) open->CloseWindow();
    frames.Advance(0.5);
    ASSERT_TRUE(Click(reset->button));
    frames.Advance(0.5);
    EXPECT_EQ(DialogMessage(), "You do not have enough tokens for this purchase.");
    EXPECT_EQ(Posts("/quests/DAILY/reset"), 1u);
}
