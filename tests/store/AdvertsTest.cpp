// Rewarded adverts: the ad-choice window and its coupons, one request at a time, the two networks
// and how each advert's events end the request, with scripted networks and the desktop's sandbox.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/GameData.h"
#include "foundation/i18n/I18n.h"
#include "foundation/model/User.h"
#include "foundation/remote/RemoteConfig.h"
#include "foundation/time/AbsoluteTime.h"
#include "platform/engine/GameObject.h"
#include "platform/services/AdServices.h"
#include "platform/services/Analytics.h"
#include "platform/services/PlatformService.h"
#include "store/ads/AdsController.h"
#include "store/ads/AdsManager.h"
#include "store/purchase/PurchaseManagers.h"
#include "store/ads/FreeRewardsWindow.h"
#include "ui/rewards/RewardsWindow.h"
#include "ui/standins/NeighbourServices.h"
#include "ui/support/UiFixture.h"
#include "ui/windows/WindowsSpawner.h"

using namespace game;
using platform::Ref;
using platform::ScriptedShow;

namespace {

constexpr std::int64_t kNow = 1'800'000'000'000;

class AdvertsTest : public uitest::UiFixture {
protected:
    AdvertsTest()
        : admob(platform::InstallPlatformService<platform::AdMobAds>(std::make_shared<platform::ScriptedAdMob>())),
          mediation(platform::InstallPlatformService<platform::AdMediation>(
              std::make_shared<platform::ScriptedAdMediation>())) {
        AbsoluteTime::UpdateTimeReference(kNow);
        GameData::User() = std::make_shared<User>();
        GameData::User()->profile.emplace();
        platform::GameObject::Create("RemoteConfig")->AddComponent<RemoteConfig>();
    }

    void StartManagers() {
        managers = platform::GameObject::Create("Managers");
        CreatePurchaseManagers(managers);
        frames.Tick(2);
    }
    void TurnAdmobFlagOff() {
        frames.engine().Service<platform::RemoteConfigService>().SetServerValues(
            std::map<std::string, std::string>{{"enable_admob", "false"}});
        frames.Tick(2);
    }
    // A sandbox advert on the network the flag chooses rewards after 5 s of game time.
    void PlaySandboxAdvert() {
        platform::InstallPlatformService<platform::AdMobAds>(std::make_shared<platform::SandboxAdMob>(frames.engine()));
        auto& sandbox = platform::InstallPlatformService<platform::AdMediation>(
            std::make_shared<platform::SandboxAdMediation>(frames.engine()));
        StartManagers();
        auto request = Ask();
        Tap(Window()->playAdButton->gameObject());
        frames.Advance(4.9);
        EXPECT_TRUE(request->results.empty());
        frames.Advance(0.2);
        EXPECT_EQ(request->results, (std::vector<AdsResult>{{false, AdsResultType::FINISHED}}));
        frames.engine().SetApplicationPaused(true);
        frames.engine().SetApplicationPaused(false);
        EXPECT_EQ(sandbox.pauses, 1);
        EXPECT_EQ(sandbox.resumes, 1);
    }

    Ref<platform::GameObject> managers;
    UserProfile& Profile() { return *GameData::User()->profile; }

    struct Request {
        std::vector<AdsResult> results;
        std::vector<std::string> errors;
        int completions = 0;
    };
    std::shared_ptr<Request> Ask(const std::string& placement = "store-product") {
        auto request = std::make_shared<Request>();
        AdsController::ShowAd("Watch?", placement)
            .Subscribe([request](const AdsResult& r) { request->results.push_back(r); },
                       [request](std::exception_ptr e) {
                           try {
                               std::rethrow_exception(e);
                           } catch (const std::exception& x) {
                               request->errors.push_back(x.what());
                           }
                       },
                       [request] { ++request->completions; });
        frames.Advance(0.5);
        return request;
    }
    Ref<FreeRewardsWindow> Window() {
        auto windows = frames.engine().FindObjectsOfType<FreeRewardsWindow>();
        return windows.empty() ? Ref<FreeRewardsWindow>{} : windows.front();
    }
    std::vector<platform::AnalyticsEvent> Events() { return frames.engine().Service<platform::Analytics>().events(); }
    // Plays the advert from the choice window and lets the request end.
    std::shared_ptr<Request> Watch() {
        auto request = Ask();
        auto window = Window();
        EXPECT_TRUE(window);
        if (window) Tap(window->playAdButton->gameObject());
        frames.Advance(0.5);
        return request;
    }

    platform::ScriptedAdMob& admob;
    platform::ScriptedAdMediation& mediation;
};

}  // namespace

// Catches a running time coupon that still shows the window, or a skip logged as a watched advert.
TEST_F(AdvertsTest, ARunningTimeCouponFinishesAtOnceWithoutAWindowAndLogsTheSkip) {
    StartManagers();
    Profile().timeAdCouponExpirationTime.SetValue(kNow + 60'000);
    auto request = Ask("quest-reset");
    EXPECT_EQ(request->results, (std::vector<AdsResult>{{true, AdsResultType::FINISHED}}));
    EXPECT_EQ(request->completions, 1);
    EXPECT_FALSE(Window());
    EXPECT_TRUE(mediation.shownPlacements.empty());
    ASSERT_EQ(Events().size(), 1u);
    EXPECT_EQ(Events()[0], (platform::AnalyticsEvent{"ad_watched", {{"system", std::string("quest-reset")},
                                                                     {"skipped", std::string("True")}}}));
}

// Catches the choices mapped to the wrong result, a decline that logs, or a skip without a coupon.
TEST_F(AdvertsTest, TheChoiceWindowsButtonsEndTheRequestAsThePlayerChose) {
    StartManagers();
    // Declined: skipped, nothing logged.
    auto declined = Ask();
    ASSERT_TRUE(Window());
    Tap(Window()->closeButton->gameObject());
    frames.Advance(0.5);
    EXPECT_EQ(declined->results, (std::vector<AdsResult>{{false, AdsResultType::SKIPPED}}));
    EXPECT_TRUE(Events().empty());

    // With three coupons the skip button says so, and a tap skips.
    Profile().adCoupons.SetValue(3);
    auto skipped = Ask();
    ASSERT_TRUE(Window());
    frames.Tick();
    EXPECT_EQ(Window()->skipAdButtonCouponsText->text(), I18n::Get("COUPONS_LEFT") + ": 3");
    Tap(Window()->skipAdButton->gameObject());
    frames.Advance(0.5);
    EXPECT_EQ(skipped->results, (std::vector<AdsResult>{{true, AdsResultType::FINISHED}}));

    // Without a coupon a tap on skip leaves the window open and the request waiting.
    Profile().adCoupons.SetValue(0);
    auto waiting = Ask();
    Tap(Window()->skipAdButton->gameObject());
    frames.Advance(0.5);
    EXPECT_TRUE(Window());
    EXPECT_TRUE(waiting->results.empty());
    Tap(Window()->playAdButton->gameObject());
    mediation.Reward();
    mediation.Close();
    frames.Advance(0.5);
    EXPECT_EQ(waiting->results, (std::vector<AdsResult>{{false, AdsResultType::FINISHED}}));
}

// Catches a second request that opens a second window, or an open request never released when
// every window is closed at once.
TEST_F(AdvertsTest, OneRequestAtATimeAndAWindowClosedWithoutAChoiceEndsItsRequest) {
    StartManagers();
    auto first = Ask();
    auto second = Ask();
    EXPECT_EQ(second->errors, std::vector<std::string>{"Ad request is already in progress"});
    EXPECT_EQ(frames.engine().FindObjectsOfType<FreeRewardsWindow>().size(), 1u);
    EXPECT_TRUE(AdsController::instance()->Loading());

    WindowsSpawner::instance()->CloseAllWindows();
    frames.Advance(0.5);
    EXPECT_EQ(first->results, (std::vector<AdsResult>{{false, AdsResultType::SKIPPED}}));
    EXPECT_FALSE(AdsController::instance()->Loading());
    auto third = Ask();
    EXPECT_TRUE(third->errors.empty());
    EXPECT_TRUE(Window());
}

// Catches an advert's end read wrongly: a close before the reward taken as a reward, a failed show
// turned into a reward by the close that follows it, or a missing advert that waits for ever.
TEST_F(AdvertsTest, HowTheAdvertEndsDecidesTheResult) {
    StartManagers();
    struct Case {
        ScriptedShow show;
        bool available;
        AdsResultType expected;
    };
    const Case cases[] = {{ScriptedShow::RewardThenClose, true, AdsResultType::FINISHED},
                          {ScriptedShow::CloseWithoutReward, true, AdsResultType::SKIPPED},
                          {ScriptedShow::FailToShow, true, AdsResultType::ERROR_FAILED},
                          {ScriptedShow::FailToShowThenClose, true, AdsResultType::ERROR_FAILED},
                          {ScriptedShow::RewardThenClose, false, AdsResultType::ERROR_NOT_READY}};
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.show));
        mediation.show = c.show;
        mediation.available = c.available;
        auto request = Watch();
        EXPECT_EQ(request->results, (std::vector<AdsResult>{{false, c.expected}}));
        EXPECT_EQ(mediation.shownPlacements.size(), c.available ? 1u : 0u);
        mediation.shownPlacements.clear();
    }
    EXPECT_EQ(Events().size(), 1u);
    // An advert that is still playing keeps the request open.
    mediation.show = ScriptedShow::Hold;
    mediation.available = true;
    auto playing = Watch();
    frames.Advance(30);
    EXPECT_TRUE(playing->results.empty());
    mediation.Close("other-unit");  // another unit's close is not this advert's
    frames.Advance(0.5);
    EXPECT_TRUE(playing->results.empty());
    mediation.Reward();
    mediation.Close();
    frames.Advance(0.5);
    EXPECT_EQ(playing->results, (std::vector<AdsResult>{{false, AdsResultType::FINISHED}}));
}

// Catches the inverted flag read the other way round, or AdMob kept after it failed to load.
TEST_F(AdvertsTest, TheAdmobFlagChoosesTheNetworksInTurn) {
    // At its default only the mediation is installed.
    StartManagers();
    frames.Advance(10);
    EXPECT_TRUE(admob.ads.empty());
    EXPECT_EQ(AdsManager::instance()->CurrentAdUnit()->TypeName(), "IronSourceAdUnit");
    EXPECT_FALSE(log.Contains(platform::LogLevel::Info, "AD Unit (AdMobAdUnit)"));
}

TEST_F(AdvertsTest, WithTheAdmobFlagOffAdmobServesUntilItFailsToLoad) {
    TurnAdmobFlagOff();
    WriteBuildInfo(true);
    admob.show = ScriptedShow::RewardThenClose;
    StartManagers();
    ASSERT_EQ(admob.ads.size(), 1u);
    EXPECT_EQ(admob.ads[0]->unitId, "ca-app-pub-3940256099942544/5224354917");  // development build
    EXPECT_EQ(AdsManager::instance()->CurrentAdUnit()->TypeName(), "AdMobAdUnit");
    auto watched = Watch();
    EXPECT_EQ(watched->results, (std::vector<AdsResult>{{false, AdsResultType::FINISHED}}));
    EXPECT_TRUE(mediation.shownPlacements.empty());
    // The close loads the next advert; that one fails: the mediation takes over at once.
    ASSERT_EQ(admob.ads.size(), 2u);
    admob.ads[1]->FailLoad("no fill");
    frames.Tick(2);
    EXPECT_TRUE(admob.ads[1]->destroyed);
    EXPECT_EQ(AdsManager::instance()->CurrentAdUnit()->TypeName(), "IronSourceAdUnit");
    EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "Ad failed to load. Retrying to load...\nError:\nno fill"));
    mediation.show = ScriptedShow::RewardThenClose;
    EXPECT_EQ(Watch()->results, (std::vector<AdsResult>{{false, AdsResultType::FINISHED}}));
    EXPECT_EQ(mediation.shownPlacements, std::vector<std::string>{"video"});
}

// Catches the sandbox advert ending before its 5 s of game time, or not rewarding, on either
// network; and the app's pause and resume not reaching the mediation.
TEST_F(AdvertsTest, TheDesktopSandboxMediationRewardsAfterFiveSeconds) {
    PlaySandboxAdvert();
    EXPECT_EQ(AdsManager::instance()->CurrentAdUnit()->TypeName(), "IronSourceAdUnit");
}

TEST_F(AdvertsTest, TheDesktopSandboxAdmobRewardsAfterFiveSeconds) {
    TurnAdmobFlagOff();
    PlaySandboxAdvert();
    EXPECT_EQ(AdsManager::instance()->CurrentAdUnit()->TypeName(), "AdMobAdUnit");
}

// Catches the rewards window's double losing its advert once the store's controller stands behind it.
TEST_F(AdvertsTest, TheRewardsWindowsDoubleGoesThroughTheChoiceWindow) {
    StartManagers();
    Profile().adCoupons.SetValue(1);
    auto window = WindowsSpawner::instance()->RewardsWindow();
    std::vector<RewardsWindow::DeferredModeCallback> choices;
    window->ShowRewardsWindowInDeferredMode(Reward{0, 0, {{RewardType::COINS, 5}}}, true)
        .Subscribe([&](const RewardsWindow::DeferredModeCallback& c) { choices.push_back(c); });
    frames.Advance(0.6);
    Tap(window->doubleButton->gameObject());
    frames.Advance(0.6);
    ASSERT_TRUE(Window());
    Tap(Window()->skipAdButton->gameObject());
    frames.Advance(0.6);
    EXPECT_EQ(choices, (std::vector<RewardsWindow::DeferredModeCallback>{{true, true}}));
}
