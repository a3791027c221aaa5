// The club quests against the test's own game server on the test clock: the clubs scene's quests
// page (the daily countdown, each quest at its running part with a bar per part, a machine the build
// lacks, quests without parts or with a goal of 0, rewards redeemed one at a time or all at once,
// rewards that expire, replies that cannot be read) and the quest pass window's club page (no club,
// the countdown to 00:15 and to midnight with its refresh, one set of subscriptions however often
// it is enabled, and where a tap on a quest leads).
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <regex>
#include <string>
#include <vector>

#include "clubs/ClubsFixture.h"
#include "clubs/quests/ClubQuestsPage.h"
#include "clubs/quests/ClubQuestsPassPage.h"
#include "foundation/time/AbsoluteTime.h"
#include "platform/services/Browser.h"
#include "questpass/quests/QuestPassQuestsPage.h"
#include "startup/common/StartupSettings.h"
#include "ui/dialogs/ConnectionErrorWindow.h"
#include "ui/standins/NeighbourServices.h"

using namespace game;
using testsupport::Reply;

namespace {

constexpr std::int64_t kMinute = 60 * 1000;
constexpr std::int64_t kHour = 60 * kMinute;
constexpr std::int64_t kDay = 24 * kHour;
// The fixture's server-anchored now.
constexpr std::int64_t kFixtureNow = 1'800'000'000'000;
constexpr std::int64_t kDayStart = kFixtureNow - kFixtureNow % kDay;

nlohmann::json Part(std::int64_t id, std::int32_t slot, std::int64_t needed, double points, std::int64_t expiration,
                    std::int64_t coins = 1000, std::int64_t tokens = 0) {
    return {{"id", id},         {"slotId", slot},   {"coinsReward", coins},          {"tokensReward", tokens},
            {"pointsNeeded", needed}, {"pointsReward", 50}, {"expirationDate", expiration}, {"points", points}};
}

nlohmann::json RewardJson(std::int64_t id, const std::string& title, std::int64_t coins, std::int64_t tokens, std::int64_t expiration) {
    return {{"id", id}, {"title", title}, {"expirationDate", expiration}, {"coinsReward", coins}, {"tokensReward", tokens},
            {"memberId", 17}};
}

class ClubQuests : public clubstest::ClubsFixture {
protected:
    ClubQuests() {
        // Two machines of the lobby's list: one open to the player, one that needs level 50.
        NeighbourServices::current().allSlotsData = [] {
            SlotData open{3, "Zer81", "Slots/Zer81/icon", "Zer81", SlotInfo{3, 1, false, true, 0}, false, ""};
            SlotData locked{4, "Quillon", "Slots/Quillon/icon", "Quillon", SlotInfo{4, 50, false, true, 1}, false, ""};
            return std::vector<SlotData>{open, locked};
        };
        Profile().level.SetValue(5);
        frames.engine().scenes().Register("Zer81", [] {});
    }
    void At(std::int64_t sinceMidnight) { AbsoluteTime::UpdateTimeReference(kDayStart + sinceMidnight); }
    static std::int64_t Now() { return AbsoluteTime::GetUTCTimeMillis(); }

    platform::Ref<ClubQuestsController> OpenQuests(const nlohmann::json& quests, const nlohmann::json& rewards) {
        server.On("GET", "/rest/clubs/quests/list/7", Reply::Ok(quests.dump()));
        server.On("GET", "/rest/clubs/rewards/list/7", Reply::Ok(rewards.dump()));
        const auto reply = nlohmann::json{{"club", nlohmann::json::parse(clubstest::ClubJson(7, "Sharks", 5))},
                                          {"clubMemberRoleResponse", {{"role", "MEMBER"}}}};
        auto panel = OpenScreen(Reply::Ok(reply.dump()));
        EXPECT_TRUE(panel);
        if (!panel) return {};
        auto page = ShowTab<ClubQuestsController>(panel, "CLUB_QUESTS");
        TickUntilRequested("GET", "/rest/clubs/quests/list/7", 1, "the quests");
        TickUntilRequested("GET", "/rest/clubs/rewards/list/7", 1, "the rewards");
        if (page)
            TickStillUntil([&] { return !page->questsProgressBar->activeSelf() && !page->rewardsProgressBar->activeSelf(); },
                           "both lists shown");
        frames.Tick(2);
        return page;
    }
    void TapNamed(const std::string& name) {
        auto found = frames.engine().FindObjectsOfType<platform::Button>();
        for (const auto& button : found)
            if (button->gameObject().name() == name && button->gameObject().activeInHierarchy()) {
                Tap(*button->gameObject().ref());
                return;
            }
        ADD_FAILURE() << "no button " << name;
    }
    std::string ProfileJson(std::int64_t coins) const {
        return nlohmann::json{{"id", 17},
                              {"coins", coins},
                              {"tokens", 100},
                              {"level", 5},
                              {"club", nlohmann::json::parse(clubstest::ClubJson(7, "Sharks", 5))}}
            .dump();
    }
};

}  // namespace

// Catches the countdown's minute off by one around 00:15, the switch to the midnight countdown a
// second early or late, and reload timers set for moments already past.
TEST_F(ClubQuests, TheCountdownRunsToQuarterPastMidnightThenToMidnightAndReloadsAtTheMomentsAhead) {
    struct Case {
        std::int64_t at;
        const char* text;
    };
    for (const Case& c : {Case{10 * kMinute + 30'000, "New quests in 5 min"}, Case{10 * kMinute, "New quests in 6 min"},
                          Case{15 * kMinute, "New quests in 1 min"}, Case{15 * kMinute + 1000, "Quests reset in 23:44:59"},
                          Case{23 * kHour + 59 * kMinute + 59'000, "Quests reset in 00:00:01"}})
        EXPECT_EQ(ClubQuestsController::CountdownText(kDayStart + c.at), c.text) << c.at;
    EXPECT_EQ(ClubQuestsController::ReloadTimes(kDayStart + 13 * kHour), (std::vector<std::int64_t>{kDayStart + kDay}));
    EXPECT_EQ(ClubQuestsController::ReloadTimes(kDayStart + 5 * kMinute),
              (std::vector<std::int64_t>{kDayStart + 12 * kHour, kDayStart + kDay, kDayStart + 15 * kMinute}));
}

// Catches the first part shown after it expired, a missed part drawn green or a reached one red, a
// quest without parts shown (or read past its end), a goal of 0 divided by, a machine the build
// lacks played instead of its store page, and the quests not reloaded at 00:15.
TEST_F(ClubQuests, EachQuestShowsItsRunningPartWithABarPerPartAndPlaysItsMachine) {
    At(10 * kMinute + 30'000);
    const auto now = Now();
    const nlohmann::json quests = nlohmann::json::array(
        {nlohmann::json::array({Part(1, 3, 10, 4, now - kMinute), Part(2, 3, 20, 20, now + 2 * kHour + 30 * kMinute, 10'000, 5)}),
         nlohmann::json::array({Part(3, 9999, 0, 0, now + kHour, 500)}), nlohmann::json::array()});
    auto page = OpenQuests(quests, nlohmann::json::array());
    ASSERT_TRUE(page);
    EXPECT_EQ(page->questResetTimeText->text(), "New quests in 5 min");
    EXPECT_TRUE(log.Contains(platform::LogLevel::Warning, "no parts"));
    ASSERT_EQ(page->Quests().size(), 2u) << "the quest without parts has no row";

    const auto& running = page->Quests()[0];
    EXPECT_EQ(running->CurrentPart()->id, 2);
    EXPECT_EQ(running->title->text(), "Get 20 points on Zer81");
    EXPECT_EQ(running->coinsText->text(), "10K");
    EXPECT_TRUE(running->tokensContainer->activeSelf());
    EXPECT_TRUE(std::regex_match(running->timer->text(), std::regex(R"(02h (30m 00|29m 5\d)s)"))) << running->timer->text();
    ASSERT_EQ(running->Bars().size(), 2u);
    const auto& missed = running->Bars()[0];
    EXPECT_EQ(missed->progressBar->color(), (platform::Color{1, 0, 0, 1}));
    EXPECT_FLOAT_EQ(missed->progressBar->fillAmount(), 1);
    EXPECT_EQ(missed->icon->sprite(), missed->failIcon);
    EXPECT_EQ(missed->TooltipMessage(), "4/10");
    const auto& atGoal = running->Bars()[1];
    EXPECT_EQ(atGoal->progressBar->color(), (platform::Color{0, 1, 0, 1}));
    EXPECT_FLOAT_EQ(atGoal->progressBar->fillAmount(), 1);
    EXPECT_TRUE(atGoal->icon->gameObject().activeSelf());
    EXPECT_EQ(atGoal->icon->sprite(), atGoal->doneIcon);

    const auto& unknown = page->Quests()[1];
    EXPECT_EQ(unknown->questImage->sprite(), unknown->unknownSlotSprite);
    EXPECT_EQ(unknown->title->text(), I18n::Get("UPDATE_GAME_TO_GET_QUEST"));
    EXPECT_EQ(unknown->playButton->gameObject().GetComponent<platform::Image>()->sprite(), unknown->downloadIcon);
    EXPECT_FALSE(unknown->tokensContainer->activeSelf());
    ASSERT_EQ(unknown->Bars().size(), 1u);
    EXPECT_FLOAT_EQ(unknown->Bars()[0]->progressBar->fillAmount(), 1) << "a goal of 0 counts as reached";
    EXPECT_EQ(unknown->Bars()[0]->icon->sprite(), unknown->Bars()[0]->doneIcon);
    auto& browser = frames.engine().Service<platform::Browser>();
    browser.Clear();
    TapNamed("PlayQuest2");
    ASSERT_EQ(browser.openedUrls().size(), 1u);
    EXPECT_EQ(browser.openedUrls()[0], StartupSettings::GooglePlayPageUrl);

    // Past 00:15 the countdown runs to midnight and the quests come again.
    frames.Advance(5 * 60, 1);
    EXPECT_EQ(page->questResetTimeText->text(), ClubQuestsController::CountdownText(Now()));
    EXPECT_NE(page->questResetTimeText->text().find("Quests reset in 23:"), std::string::npos);
    TickUntilRequested("GET", "/rest/clubs/quests/list/7", 2, "the quests at 00:15");

    TapNamed("PlayQuest1");
    TickUntil([&] { return frames.engine().scenes().ActiveSceneName() == "Zer81"; }, "the machine opened");
}

// Catches the redeem-all label counting tokens, a second redemption sent while one runs (or its row
// left untappable), a redeemed row kept or its coins not credited, a title typed with markup shown
// as markup, and a failed redeem-all that drops the rows.
TEST_F(ClubQuests, RewardsAreRedeemedOneAtATimeOrAllAtOnce) {
    At(13 * kHour);
    const auto later = Now() + 3 * kDay;
    auto page = OpenQuests(nlohmann::json::array(), nlohmann::json::array({RewardJson(11, "<b>Bob", 1000, 0, later),
                                                                           RewardJson(12, "Two", 2500, 0, later),
                                                                           RewardJson(13, "Three", 0, 10, later)}));
    ASSERT_TRUE(page);
    EXPECT_TRUE(page->noQuestsText->activeSelf());
    ASSERT_EQ(page->Rewards().size(), 3u);
    EXPECT_EQ(page->redeemAllRewardsButtonText->text(), "Redeem all 3.5K");
    EXPECT_EQ(page->Rewards()[0]->titleText->text(), platform::EscapeRichText("<b>Bob"));
    EXPECT_NE(page->Rewards()[0]->titleText->text(), "<b>Bob");
    EXPECT_NE(page->Rewards()[0]->timeToExpireText->text().find("Expires in: "), std::string::npos);

    server.On("POST", "/rest/clubs/rewards/redeem/11", Reply::Ok(ProfileJson(6000)).HeldUntilReleased());
    TapNamed("RedeemReward1");
    TickUntilRequested("POST", "/rest/clubs/rewards/redeem/11", 1, "the first redemption");
    const auto second = page->Rewards()[1];
    TapNamed("RedeemReward2");
    frames.Tick(5);
    EXPECT_EQ(RequestsFor("POST", "/rest/clubs/rewards/redeem/12"), 0u) << "dropped while the first runs";
    EXPECT_FALSE(second->IsRedeeming()) << "and tappable again";
    server.Release("POST", "/rest/clubs/rewards/redeem/11");
    TickStillUntil([&] { return page->Rewards().size() == 2; }, "the redeemed row gone");
    EXPECT_EQ(Profile().coins.Value(), 6000);
    EXPECT_EQ(page->redeemAllRewardsButtonText->text(), "Redeem all 2.5K");

    server.On("POST", "/rest/clubs/rewards/redeem/all/7", Reply::Status(400, R"({"message":"not now","hash":"h"})"));
    TapNamed("RedeemAllButton");
    TickUntil([&] { return DialogMessage().find("not now") != std::string::npos; }, "the refusal shown");
    EXPECT_EQ(page->Rewards().size(), 2u);
    EXPECT_FALSE(page->rewardsProgressBar->activeSelf());
    CloseDialogs();

    server.On("POST", "/rest/clubs/rewards/redeem/all/7", Reply::Ok(ProfileJson(8500)));
    TapNamed("RedeemAllButton");
    TickStillUntil([&] { return page->Rewards().empty(); }, "every row gone");
    EXPECT_EQ(Profile().coins.Value(), 8500);
    EXPECT_TRUE(page->noRewardsText->activeSelf());
    EXPECT_FALSE(page->redeemAllRewardsButton->gameObject().activeSelf());
}

// Catches an expired reward left on the list, and a reply that cannot be read taken in part or not
// logged by its record's name.
TEST_F(ClubQuests, AnExpiredRewardLeavesAndAnUnreadableListIsRefused) {
    At(13 * kHour);
    auto page = OpenQuests(nlohmann::json::array(), nlohmann::json::array({RewardJson(11, "Soon", 1000, 0, Now() + 2000)}));
    ASSERT_TRUE(page);
    ASSERT_EQ(page->Rewards().size(), 1u);
    frames.Advance(3, 0.25);
    EXPECT_TRUE(page->Rewards().empty());
    EXPECT_TRUE(page->noRewardsText->activeSelf());
    EXPECT_FALSE(page->redeemAllRewardsButton->gameObject().activeSelf());

    log.Clear();
    server.On("GET", "/rest/clubs/quests/list/7", Reply::Ok(R"([[{"id":1,"slotId":"three","pointsNeeded":10}]])"));
    frames.Advance(11 * 3600, 60);  // to midnight, when the quests reload
    TickUntil([&] { return static_cast<bool>(Find<ConnectionErrorWindow>()); }, "the critical error");
    EXPECT_TRUE(log.Contains(platform::LogLevel::Exception, "ClubQuestModel") ||
                log.Contains(platform::LogLevel::Error, "ClubQuestModel"));
    EXPECT_TRUE(page->Quests().empty());
}

namespace {

class ClubQuestsInThePass : public ClubQuests {
protected:
    // The page under a host object, enabled as the quest pass window's club tab enables it.
    platform::Ref<ClubQuestsPage> Build() {
        host = platform::GameObject::Create("ClubTab");
        host->SetActive(false);
        auto page = BuildClubQuestsPassPage(host);
        host->SetActive(true);
        frames.Tick(2);
        return page;
    }
    platform::Ref<platform::GameObject> host;
};

}  // namespace

// Catches the formats of the countdown's three lengths.
TEST(ClubQuestsPassTimer, FormatsHoursMinutesOrSeconds) {
    using std::chrono::milliseconds;
    EXPECT_EQ(ClubQuestsPage::GetFormattedTimerText(milliseconds(40'000)), "40s");
    EXPECT_EQ(ClubQuestsPage::GetFormattedTimerText(milliseconds(10 * kMinute)), "10m 00s");
    EXPECT_EQ(ClubQuestsPage::GetFormattedTimerText(milliseconds(kHour + 2 * kMinute + 3000)), "1h 02m 03s");
}

// Catches a request sent for a player without a club, or the countdown shown to one.
TEST_F(ClubQuestsInThePass, APlayerWithoutAClubSeesOnlyTheText) {
    Profile().club.reset();
    auto page = Build();
    ASSERT_TRUE(page);
    EXPECT_TRUE(page->clubMemberInfoText->activeSelf());
    EXPECT_FALSE(page->timerContainer->activeSelf());
    frames.Tick(5);
    EXPECT_EQ(RequestsFor("GET", "/rest/clubs/quests/list/7"), 0u);
}

// Catches the prefix or the format of the countdown, the refresh not shown for 10 s at 00:15, and a
// page enabled twice that loads the quests twice for each start of the countdown.
TEST_F(ClubQuestsInThePass, TheCountdownRunsToQuarterPastThenRefreshesAndEachStartLoadsOnce) {
    SetOwnClub(7);
    At(5 * kMinute);
    server.On("GET", "/rest/clubs/quests/list/7", Reply::Ok("[]"));
    auto page = Build();
    ASSERT_TRUE(page);
    EXPECT_FALSE(page->clubMemberInfoText->activeSelf());
    EXPECT_TRUE(page->timerContainer->activeSelf());
    EXPECT_EQ(page->timePrefix->text(), "New quests in");
    EXPECT_EQ(page->timeLeftText->text(), "10m 00s");
    TickUntilRequested("GET", "/rest/clubs/quests/list/7", 1, "the quests");
    host->SetActive(false);
    EXPECT_FALSE(page->timerContainer->activeSelf());
    host->SetActive(true);
    frames.Tick(2);
    TickUntilRequested("GET", "/rest/clubs/quests/list/7", 2, "the quests again");

    frames.Advance(10 * 60 + 1, 1);
    EXPECT_EQ(page->timePrefix->text(), "Refreshing…");
    EXPECT_EQ(page->timeLeftText->text(), "");
    frames.Advance(8, 1);
    EXPECT_EQ(page->timePrefix->text(), "Refreshing…") << "for 10 s";
    frames.Advance(3, 1);
    EXPECT_EQ(page->timePrefix->text(), "Reset in");
    EXPECT_TRUE(std::regex_match(page->timeLeftText->text(), std::regex(R"(23h 4\dm \d\ds)"))) << page->timeLeftText->text();
    TickUntilRequested("GET", "/rest/clubs/quests/list/7", 3, "the quests at the restart");
    frames.Tick(10);
    EXPECT_EQ(RequestsFor("GET", "/rest/clubs/quests/list/7"), 3u) << "one load per start";
}

// Catches a locked machine opened, a reached quest sent to its machine instead of the clubs scene,
// a missing machine played, and the item of a reached quest not shown as completed.
TEST_F(ClubQuestsInThePass, ATapLeadsToTheMachineTheClubsSceneOrTheStorePage) {
    SetOwnClub(7);
    At(13 * kHour);
    const auto end = Now() + kHour;
    const nlohmann::json quests = nlohmann::json::array({nlohmann::json::array({Part(1, 4, 10, 2, end)}),
                                                         nlohmann::json::array({Part(2, 3, 10, 10, end, 2500)}),
                                                         nlohmann::json::array({Part(3, 9999, 10, 0, end)}), nlohmann::json::array()});
    server.On("GET", "/rest/clubs/quests/list/7", Reply::Ok(quests.dump()));
    auto page = Build();
    ASSERT_TRUE(page);
    TickStillUntil([&] { return page->Items().size() == 3; }, "the quests with parts shown");
    EXPECT_EQ(page->Items()[0]->progressText->text(), "2 / 10");
    EXPECT_EQ(page->Items()[1]->progressText->text(), I18n::Get("COMPLETED"));
    EXPECT_EQ(page->Items()[1]->progressBar->sprite(), page->Items()[1]->completedProgressBarSprite);
    EXPECT_EQ(page->Items()[1]->coinsRewardText->text(), "2.5K");
    EXPECT_EQ(page->Items()[2]->questImage->sprite(), page->Items()[2]->unknownSlotSprite);

    TapNamed("ClubQuestItem1");
    frames.Tick(20);
    EXPECT_EQ(DialogMessage(), I18n::Get("SLOT_UNLOCK_REQUIREMENTS_NOT_MET"));
    CloseDialogs();
    auto& browser = frames.engine().Service<platform::Browser>();
    browser.Clear();
    TapNamed("ClubQuestItem3");
    EXPECT_EQ(browser.openedUrls().size(), 1u);
    server.On("GET", "/rest/clubs/get-user-club", Reply::Status(404, R"({"message":"no club","hash":"h"})"));
    TapNamed("ClubQuestItem2");
    TickUntil([&] { return frames.engine().scenes().ActiveSceneName() == kClubsSceneName; }, "the clubs scene");
}

// Catches the quest pass's club tab built without the clubs' page, or its page started before the
// tab is chosen.
TEST_F(ClubQuestsInThePass, TheQuestPassClubTabHoldsThePageHiddenUntilChosen) {
    ASSERT_TRUE(ClubQuestsPageBuilder()) << "InstallClubWindows sets it";
    auto root = platform::GameObject::Create("QuestPassPages");
    BuildQuestPassQuestsPage(root);
    frames.Tick(2);
    auto tab = root->FindChild("QuestsPage")->FindChild("ClubQuests");
    ASSERT_TRUE(tab);
    auto page = tab->FindChild("ClubQuestsPage");
    ASSERT_TRUE(page && page->GetComponent<ClubQuestsPage>());
    EXPECT_FALSE(tab->activeSelf());
}
