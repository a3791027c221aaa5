// The store's extras against the test's own game server: the two streak views and their claims, the
// free badge, and the free-coins and experience-boost packages with their adverts and redemptions.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "foundation/GameData.h"
#include "foundation/i18n/I18n.h"
#include "foundation/time/AbsoluteTime.h"
#include "platform/services/Audio.h"
#include "store/others/StoreOtherPackages.h"
#include "store/state/LootBoxesInventoryDataSource.h"
#include "store/state/StoreDataSource.h"
#include "store/streaks/StreakRewards.h"
#include "store/support/StoreFixture.h"
#include "ui/dialogs/DialogWindow.h"
#include "ui/rewards/RewardsWindow.h"
#include "ui/standins/NeighbourServices.h"
#include "ui/support/TestTutorial.h"
#include "ui/tutorial/SkipTutorialButton.h"
#include "ui/tutorial/TutorialsManager.h"
#include "ui/userrewards/UserRewardsDataSource.h"
#include "store/window/StoreWindows.h"
#include "ui/windows/UiBuilders.h"
#include "ui/windows/WindowsSpawner.h"

using namespace game;
using testsupport::Reply;

namespace {

constexpr std::int64_t kMinute = 60'000;

class StoreExtras : public storetest::StoreFixture {
protected:
    StoreExtras() {
        // A whole player, as merges need.
        GameData::User()->gameSettings.emplace();
        GameData::User()->notificationSettings.emplace();
        extras = platform::GameObject::Create("Extras");
        extras->AddComponent<UserRewardsDataSource>();
        extras->AddComponent<LootBoxesInventoryDataSource>();
        frames.Tick();
    }
    platform::Ref<StreakRewardsView> Streak(StreakType type) {
        auto view = StreakRewardsViewTemplate(type).Instantiate(extras);
        frames.Tick(2);
        return view;
    }
    static int Checked(const platform::Ref<StreakRewardsView>& view) {
        int n = 0;
        for (const auto& step : view->progressItems) n += step->checkMark->activeSelf() ? 1 : 0;
        return n;
    }
    static bool CollectShown(const platform::Ref<StreakRewardsView>& view) { return view->collectButton->gameObject().activeSelf(); }
    platform::Ref<OthersStoreGroup> Packages() {
        auto row = OthersStoreGroupTemplate().Instantiate(extras);
        frames.Tick(2);
        return row;
    }
    // Every advert request ends at once with the result.
    void Adverts(AdsResultType result, bool adSkipped = false) {
        NeighbourServices::current().showAd = [result, adSkipped](const std::string&, const std::string& placement) {
            placements.push_back(placement);
            return platform::Observable<AdsResult>::Return(AdsResult{adSkipped, result});
        };
    }
    static std::string UserWith(const std::string& misc) {
        return R"({"id":17,"profile":{"coins":15000,"tokens":100},"notificationSettings":{},"gameSettings":{},"misc":)" +
               misc + "}";
    }
    std::string Played() {
        const auto& shots = frames.engine().Service<platform::Audio>().oneShots();
        return shots.empty() ? std::string() : shots.back().clip;
    }

    platform::Ref<platform::GameObject> extras;
    static inline std::vector<std::string> placements;
};

}  // namespace

// Catches steps checked one off, a collect button shown below five, or a streak above the steps that
// reads past them.
TEST_F(StoreExtras, StreakStepsAreCheckedUpToTheCounterAndCollectShowsFromFive) {
    struct Case {
        int streak;
        int checked;
        bool collect;
    };
    for (const auto& c : {Case{0, 0, false}, Case{4, 4, false}, Case{5, 5, true}, Case{9, 5, true}}) {
        SCOPED_TRACE(c.streak);
        GameData::User()->misc->purchasesStreak.SetValue(c.streak);
        auto view = Streak(StreakType::Purchase);
        EXPECT_EQ(Checked(view), c.checked);
        EXPECT_EQ(CollectShown(view), c.collect);
        EXPECT_EQ(view->progressItems.front()->iconImage->color() == StreakRewardsProgressItemView::kEnabledTint,
                  c.checked > 0);
    }
}

// Catches loot boxes written after the rewards window opened, a claim that does not merge the player,
// and a view that keeps its own counter instead of the server's.
TEST_F(StoreExtras, AClaimWritesTheBoxesThenMergesThePlayerThenShowsTheReward) {
    GameData::User()->misc->adStreak.SetValue(5);
    auto view = Streak(StreakType::Ad);
    ASSERT_TRUE(CollectShown(view));
    server.On("POST", "/rest/streak-rewards/ad-reward/claim",
              Reply::Ok(R"({"claimedReward":{"components":[{"type":"COINS","value":250000}]},
                            "updatedUser":)" + UserWith(R"({"adStreak":1})") + R"(,
                            "updatedUserLootBoxes":[{"boxId":9,"count":2}]})"));
    bool windowBeforeBoxes = false;
    LootBoxesInventoryDataSource::instance()->BoxesInventoryObservable().Subscribe(
        [&](const std::vector<StoreStateUserLootBoxes>&) { windowBeforeBoxes = static_cast<bool>(Find<RewardsWindow>()); });
    ASSERT_TRUE(Click(view->collectButton));
    TickUntil([&] { return static_cast<bool>(Find<RewardsWindow>()); }, "the rewards window");
    EXPECT_FALSE(windowBeforeBoxes);
    EXPECT_EQ(LootBoxesInventoryDataSource::instance()->Boxes(), (std::vector<StoreStateUserLootBoxes>{{9, 2}}));
    EXPECT_EQ(Profile().coins.Value(), 15'000);
    EXPECT_EQ(Checked(view), 1);
    EXPECT_FALSE(CollectShown(view));
}

// Catches a failed claim that hides the button or changes the counter.
TEST_F(StoreExtras, AFailedClaimChangesNothingAndCanBeTriedAgain) {
    GameData::User()->misc->purchasesStreak.SetValue(5);
    auto view = Streak(StreakType::Purchase);
    server.On("POST", "/rest/streak-rewards/purchase-reward/claim", Reply::Status(400, R"({"message":"not complete"})"));
    ASSERT_TRUE(Click(view->collectButton));
    TickUntil([&] { return RequestsFor("POST", "/rest/streak-rewards/purchase-reward/claim") == 1; }, "the claim");
    frames.Tick(5);
    EXPECT_TRUE(CollectShown(view));
    EXPECT_EQ(Checked(view), 5);
    EXPECT_FALSE(Find<RewardsWindow>());
    ASSERT_TRUE(Click(view->collectButton));
    TickUntil([&] { return RequestsFor("POST", "/rest/streak-rewards/purchase-reward/claim") == 2; }, "the second claim");
}

// Catches a badge that misses one of its three reasons, stays up without one, or moves while a
// tutorial runs.
TEST_F(StoreExtras, TheFreeBadgeFollowsFreeItemsAndBothStreaksButNotDuringATutorial) {
    extras->AddComponent<StoreDataSource>();
    server.On("GET", "/rest/store/state",
              Reply::Ok(R"({"dailyOffer":{"offers":[{"available":true,"product":{"id":1,"priceType":"AD"}}]}})"));
    auto anchor = platform::GameObject::Create("StoreButton", extras);
    auto badge = AddStoreFreeBadge(anchor);
    TickUntil([&] { return badge->badgeObject->activeSelf(); }, "the badge for a free deal");

    server.On("GET", "/rest/store/state", Reply::Ok("{}"));
    StoreDataSource::instance()->RefreshStoreData(true);
    TickUntil([&] { return !badge->badgeObject->activeSelf(); }, "the badge gone");
    auto& misc = *GameData::User()->misc;
    for (auto* streak : {&misc.adStreak, &misc.purchasesStreak}) {
        streak->SetValue(5);
        EXPECT_TRUE(badge->badgeObject->activeSelf());
        streak->SetValue(4);
        EXPECT_FALSE(badge->badgeObject->activeSelf());
    }

    // A tutorial starts: the badge keeps what it shows.
    auto tutorial = uitest::MakeTestTutorial(extras);
    tutorial->available = true;
    auto skipButton = ui::MakeButton("SkipTutorialButton", extras, {200, 80}, {700, 400}, "Skip");
    auto skip = skipButton->gameObject().AddComponent<SkipTutorialButton>();
    skip->button = skipButton;
    skip->canvasGroup = skipButton->gameObject().AddComponent<platform::CanvasGroup>();
    auto object = platform::GameObject::Create("TutorialsManager", extras);
    object->SetActive(false);
    auto manager = object->AddComponent<TutorialsManager>();
    manager->gameTutorialManager = tutorial;
    manager->skipTutorialButton = skip;
    manager->notificationsCanvas = platform::GameObject::Create("Notifications", extras);
    object->SetActive(true);
    frames.Tick();
    ASSERT_TRUE(manager->IsAnyTutorialActive());
    misc.adStreak.SetValue(5);
    EXPECT_FALSE(badge->badgeObject->activeSelf());
}

// Catches a club multiplier ignored or divided by when it is 0, and the wrong text for each case.
TEST_F(StoreExtras, FreeCoinsAreDueAfterAnHourOverTheClubMultiplier) {
    struct Case {
        const char* name;
        std::string club;
        std::int64_t minutesAgo;
        int skips;
        std::string timer;
    };
    const Case cases[] = {
        {"no club, 61 minutes", "", 61, 0, I18n::Get("GET_NOW")},
        {"no club, 59 minutes, no skips", "", 59, 0, "59s"},
        {"no club, 59 minutes, skips left", "", 59, 2, I18n::Get("WATCH_AD")},
        {"multiplier 2, 31 minutes", R"({"skillMultipliers":{"memberTimeRewardsMultiplier":2}})", 31, 0, I18n::Get("GET_NOW")},
        {"multiplier 2, 29 minutes", R"({"skillMultipliers":{"memberTimeRewardsMultiplier":2}})", 29, 0, "59s"},
        {"multiplier 0 counts as 1", R"({"skillMultipliers":{"memberTimeRewardsMultiplier":0}})", 31, 0, "28min 59s"},
    };
    auto row = Packages();
    auto coins = row->freeCoinsPackage;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.club.empty())
            Profile().club.reset();
        else
            Profile().club = Club::Parse(c.club);
        GameData::User()->misc->lastTimeShopFreeCoins = AbsoluteTime::GetUTCTimeMillis() - c.minutesAgo * kMinute;
        GameData::User()->misc->freeCoinsSkipsLeft = c.skips;
        frames.Tick();  // a frame later: the time left is a moment short of the whole minute
        EXPECT_EQ(coins->timerText->text(), c.timer);
        EXPECT_EQ(coins->quantityText->text(), "10K");
        EXPECT_EQ(coins->grayscaleImageEffect->enabled(), c.timer != I18n::Get("GET_NOW") && c.skips == 0);
        EXPECT_EQ(coins->activityIndicatorImage->sprite() == coins->adIconSprite, c.timer == I18n::Get("WATCH_AD"));
    }
}

// Catches an advert result answered with the wrong dialog, a finished advert not redeemed with its
// coupon flag, a redemption that neither plays nor flies, and a failure not shown with its reason.
TEST_F(StoreExtras, EachFreeCoinsAdvertResultGivesItsRedemptionOrDialog) {
    auto coins = Packages()->freeCoinsPackage;
    GameData::User()->misc->lastTimeShopFreeCoins = AbsoluteTime::GetUTCTimeMillis();
    GameData::User()->misc->freeCoinsSkipsLeft = 2;
    const std::pair<AdsResultType, const char*> dialogs[] = {{AdsResultType::ERROR_NOT_READY, "NO_ADS_AVAILABLE"},
                                                             {AdsResultType::SKIPPED, "AD_SKIPPED_ERROR"},
                                                             {AdsResultType::ERROR_FAILED, "ERROR_OCCURED_TRY_AGAIN_LATER"}};
    for (const auto& [result, key] : dialogs) {
        SCOPED_TRACE(key);
        Adverts(result);
        ASSERT_TRUE(Click(coins->actionButton));
        frames.Tick(2);
        EXPECT_EQ(DialogMessage(), I18n::Get(key));
        platform::GameObject::Destroy(Find<DialogWindow>()->gameObject().ref());
        frames.Tick();
    }
    EXPECT_EQ(placements.back(), StoreOtherPackageFreeCoins::kAdPlacement);

    server.On("GET", "/rest/user-rewards/free/STORE_COINS_PRIZE_AD",
              Reply::Ok(UserWith(R"({"freeCoinsSkipsLeft":1,"lastTimeShopFreeCoins":)" +
                                 std::to_string(GameData::User()->misc->lastTimeShopFreeCoins) + "}")));
    Adverts(AdsResultType::FINISHED, true);
    ASSERT_TRUE(Click(coins->bigActionButton));
    TickUntil([&] { return Profile().coins.Value() == 15'000; }, "the redeemed coins");
    EXPECT_EQ(RequestsFor("GET", "/rest/user-rewards/free/STORE_COINS_PRIZE_AD"), 1u);
    EXPECT_NE(server.Requests().end(), std::find_if(server.Requests().begin(), server.Requests().end(), [](const auto& r) {
                  return r.target == "/rest/user-rewards/free/STORE_COINS_PRIZE_AD?useAdCoupon=True";
              }));
    EXPECT_EQ(Played(), "money");

    server.On("GET", "/rest/user-rewards/free/STORE_COINS_PRIZE_AD",
              Reply::Status(400, R"({"message":"no advert skips are left"})"));
    ASSERT_TRUE(Click(coins->actionButton));
    TickUntil([&] { return static_cast<bool>(Find<DialogWindow>()); }, "the failure's dialog");
    EXPECT_NE(DialogMessage().find("no advert skips are left"), std::string::npos);
    EXPECT_EQ(Find<DialogWindow>()->titleText->text(), I18n::Get("INFORMATION"));
}

// Catches a boost countdown in the wrong format, buttons usable while it runs or dead after it, a
// boost that does not restart it, and a second advert asked while a redemption is on its way.
TEST_F(StoreExtras, TheBoostCountsThreeHoursAndRestartsAfterEachBoost) {
    GameData::User()->misc->lastExperienceBonusTime = AbsoluteTime::GetUTCTimeMillis() - 1000;
    auto boost = Packages()->expBoostPackage;
    EXPECT_EQ(StoreOtherPackageExpBoostForAd::FormatTimeLeft(std::chrono::milliseconds(10'799'000)), "2:59:59");
    EXPECT_EQ(boost->timerText->text().substr(0, 6), "2:59:5");
    EXPECT_FALSE(boost->actionButton->IsInteractable());
    EXPECT_FALSE(boost->bigActionButton->IsInteractable());
    EXPECT_TRUE(boost->grayscaleImageEffect->enabled());
    frames.Advance(3 * 3600);
    EXPECT_EQ(boost->timerText->text(), I18n::Get("WATCH_AD"));
    EXPECT_TRUE(boost->actionButton->IsInteractable());
    EXPECT_FALSE(boost->grayscaleImageEffect->enabled());

    const auto now = AbsoluteTime::GetUTCTimeMillis();
    server.On("GET", "/rest/user-rewards/free/USER_EXP_BOOST",
              Reply::Ok(UserWith(R"({"lastExperienceBonusTime":)" + std::to_string(now) +
                                 R"(,"expMultiplier":2,"expMultiplierExpirationTime":)" + std::to_string(now + 3'600'000) + "}")));
    Adverts(AdsResultType::FINISHED);
    placements.clear();
    ASSERT_TRUE(Click(boost->actionButton));
    ASSERT_TRUE(UserRewardsDataSource::RedeemingReward());
    ASSERT_TRUE(Click(boost->bigActionButton));  // in flight: nothing
    EXPECT_EQ(placements, std::vector<std::string>{StoreOtherPackageExpBoostForAd::kAdPlacement});
    // A frame on, the answer is waited for in zero-length frames: the countdown runs from the time it
    // carries, a frame before, however long the answer took.
    frames.Tick();
    TickStillUntil([&] { return !boost->actionButton->IsInteractable(); }, "the restarted countdown");
    EXPECT_EQ(boost->timerText->text().substr(0, 6), "2:59:5");
    EXPECT_EQ(RequestsFor("GET", "/rest/user-rewards/free/USER_EXP_BOOST"), 1u);
}

// Catches a store window without either streak or the other packages.
TEST_F(StoreExtras, TheStoreWindowShowsBothStreaksAndBothPackages) {
    InstallStoreWindows();
    ASSERT_TRUE(WindowsSpawner::instance()->Store());
    frames.Tick(2);
    std::vector<StreakType> streaks;
    for (const auto& view : frames.engine().FindObjectsOfType<StreakRewardsView>()) streaks.push_back(view->streakType);
    EXPECT_EQ(streaks.size(), 2u);
    EXPECT_NE(std::find(streaks.begin(), streaks.end(), StreakType::Ad), streaks.end());
    EXPECT_NE(std::find(streaks.begin(), streaks.end(), StreakType::Purchase), streaks.end());
    EXPECT_TRUE(Find<StoreOtherPackageFreeCoins>());
    EXPECT_TRUE(Find<StoreOtherPackageExpBoostForAd>());
}
