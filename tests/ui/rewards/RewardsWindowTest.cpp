// The rewards window in both modes with scripted advert requests, the all-rewards dialog, and the
// grid that lays rewards out.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "foundation/i18n/I18n.h"
#include "platform/engine/GameObject.h"
#include "platform/toolkit/LayoutGroup.h"
#include "support/UiTestScene.h"
#include "ui/dialogs/DialogWindow.h"
#include "ui/rewards/RewardsTemplates.h"
#include "ui/standins/NeighbourServices.h"
#include "ui/support/UiFixture.h"
#include "ui/windows/WindowsSpawner.h"

using namespace game;
using platform::Ref;

namespace {

using Choice = RewardsWindow::DeferredModeCallback;

Reward Of(std::vector<RewardComponent> components) { return Reward{0, 0, std::move(components)}; }

// The store's advert requests as the window sees them: each held until the test answers it; while
// one is held, another is refused as the store's controller refuses it.
struct ScriptedAds {
    std::vector<std::string> placements;
    std::vector<platform::Observer<AdsResult>> pending;

    void Install() {
        NeighbourServices::current().showAd = [this](const std::string&, const std::string& placement) {
            return platform::Observable<AdsResult>::Create([this, placement](const platform::Observer<AdsResult>& o) {
                placements.push_back(placement);
                if (!pending.empty()) {
                    o.OnError(std::make_exception_ptr(std::logic_error("Ad request is already in progress")));
                    return platform::Disposable();
                }
                pending.push_back(o);
                return platform::Disposable();
            });
        };
    }
    bool Answer(const AdsResult& result) {
        if (pending.empty()) return false;
        auto o = pending.front();
        pending.erase(pending.begin());
        o.OnNext(result);
        o.OnCompleted();
        return true;
    }
};

class RewardsWindowTest : public uitest::UiFixture {
protected:
    RewardsWindowTest() { ads.Install(); }

    // A deferred window whose choices and completion are recorded, past its entry.
    Ref<RewardsWindow> Deferred(const Reward& reward = Of({{RewardType::COINS, 500}})) {
        auto window = WindowsSpawner::instance()->RewardsWindow();
        window->ShowRewardsWindowInDeferredMode(reward, true, "Bonus")
            .Subscribe([this](const Choice& choice) { choices.push_back(choice); }, {}, [this] { ++completions; });
        frames.Advance(0.6);
        return window;
    }
    Ref<DialogWindow> InformationDialog() {
        auto dialogs = frames.engine().FindObjectsOfType<DialogWindow>();
        return dialogs.empty() ? Ref<DialogWindow>{} : dialogs.front();
    }
    std::size_t Views(const RewardsWindow& window) { return window.rewardsSpawner->SpawnedRewardObjects().size(); }

    ScriptedAds ads;
    std::vector<Choice> choices;
    int completions = 0;
};

}  // namespace

// Catches a collect that publishes nothing, publishes twice, or leaves the window open.
TEST_F(RewardsWindowTest, DeferredCollectWithoutAnAdvertPublishesPlainChoiceAndCloses) {
    auto window = Deferred();
    EXPECT_EQ(window->titleText->text(), "Bonus");
    EXPECT_TRUE(window->doubleButton->gameObject().activeSelf());
    EXPECT_EQ(window->buttonText->text(), I18n::Get("COLLECT"));
    Tap(window->collectButton->gameObject());
    EXPECT_EQ(choices, (std::vector<Choice>{{false, false}}));
    EXPECT_EQ(completions, 1);
    frames.Advance(1);
    EXPECT_FALSE(window);
    // The caller's update after a plain collect reaches a window that is gone: harmless.
    RewardsWindow::UpdateWithDoubledReward(window, Of({{RewardType::COINS, 1000}}));
}

// Catches the advert's outcome mapped to the wrong choice, or a second publication on collect.
TEST_F(RewardsWindowTest, AWatchedOrCouponSkippedAdvertPublishesTheDoubleAndKeepsTheWindow) {
    for (const bool coupon : {false, true}) {
        SCOPED_TRACE(coupon);
        choices.clear();
        completions = 0;
        auto window = Deferred();
        Tap(window->doubleButton->gameObject());
        ASSERT_EQ(ads.placements.back(), "double-reward");
        ASSERT_TRUE(ads.Answer({coupon, AdsResultType::FINISHED}));
        EXPECT_EQ(choices, (std::vector<Choice>{{true, coupon}}));
        EXPECT_EQ(completions, 1);
        EXPECT_FALSE(window->doubleButton->gameObject().activeSelf());
        frames.Advance(1);
        ASSERT_TRUE(window);
        window->UpdateWithDoubledReward(Of({{RewardType::COINS, 1000}, {RewardType::TOKENS, 2}}));
        EXPECT_EQ(Views(*window), 2u);
        Tap(window->collectButton->gameObject());
        EXPECT_EQ(choices.size(), 1u);
        frames.Advance(1);
        EXPECT_FALSE(window);
    }
}

// Catches a failed advert that changes the window, or shows the wrong text.
TEST_F(RewardsWindowTest, AnAdvertNotReadyOrFailedShowsItsTextAndLeavesTheWindow) {
    const std::pair<AdsResultType, const char*> cases[] = {{AdsResultType::ERROR_NOT_READY, "NO_ADS_AVAILABLE"},
                                                           {AdsResultType::ERROR_FAILED, "ERROR_OCCURED_TRY_AGAIN_LATER"}};
    auto window = Deferred();
    for (const auto& [result, key] : cases) {
        SCOPED_TRACE(key);
        Tap(window->doubleButton->gameObject());
        ASSERT_TRUE(ads.Answer({false, result}));
        auto dialog = InformationDialog();
        ASSERT_TRUE(dialog);
        EXPECT_EQ(dialog->messageText->text(), I18n::Get(key));
        platform::GameObject::Destroy(dialog->gameObject().ref());
        frames.Advance(0.6);
        EXPECT_TRUE(window->doubleButton->gameObject().activeSelf());
        EXPECT_TRUE(choices.empty());
    }
    // A cancelled advert changes nothing either, and the doubled reward is ignored.
    Tap(window->doubleButton->gameObject());
    ASSERT_TRUE(ads.Answer({false, AdsResultType::SKIPPED}));
    EXPECT_FALSE(InformationDialog());
    window->UpdateWithDoubledReward(Of({{RewardType::COINS, 1}, {RewardType::COINS, 2}, {RewardType::COINS, 3}}));
    EXPECT_EQ(Views(*window), 1u);
}

// Catches a second advert request from a second tap, and a refusal left as an unhandled failure.
TEST_F(RewardsWindowTest, ASecondTapWhileTheAdvertRunsSendsNothingAndARefusalChangesNothing) {
    auto window = Deferred();
    Tap(window->doubleButton->gameObject());
    Tap(window->doubleButton->gameObject());
    EXPECT_EQ(ads.placements.size(), 1u);
    ASSERT_TRUE(ads.Answer({false, AdsResultType::SKIPPED}));

    // Another feature's advert runs: the store refuses the window's request.
    NeighbourServices::ShowAd("other", "store-free-coins").Subscribe();
    log.Clear();
    Tap(window->doubleButton->gameObject());
    EXPECT_EQ(ads.placements.size(), 3u);
    EXPECT_TRUE(log.Contains(platform::LogLevel::Exception, "Ad request is already in progress") ||
                log.Contains(platform::LogLevel::Error, "Ad request is already in progress"));
    EXPECT_TRUE(window->doubleButton->gameObject().activeSelf());
    ASSERT_TRUE(ads.Answer({false, AdsResultType::SKIPPED}));
    // The window may ask again once the other advert ended.
    Tap(window->doubleButton->gameObject());
    EXPECT_EQ(ads.placements.size(), 4u);
    EXPECT_EQ(ads.pending.size(), 1u);
}

// Catches a plain window that offers the double, a blank title that shows, or the stand-in's answer.
TEST_F(RewardsWindowTest, APlainWindowShowsTheRewardWithoutTheDoubleButton) {
    NeighbourServices::current().showAd = nullptr;
    auto window = WindowsSpawner::instance()->RewardsWindow();
    window->ShowRewardsWindow(Of({{RewardType::COINS, 5}, {RewardType::TOKENS, 1}}), "   ");
    EXPECT_FLOAT_EQ(window->CanvasGroup().alpha(), 0);
    frames.Advance(0.6);
    EXPECT_FLOAT_EQ(window->CanvasGroup().alpha(), 1);
    EXPECT_FALSE(window->titleText->gameObject().activeSelf());
    EXPECT_FALSE(window->doubleButton->gameObject().activeSelf());
    EXPECT_EQ(Views(*window), 2u);
    // Without the store there is no advert: asked anyway, the stand-in answers not ready.
    std::vector<AdsResultType> results;
    NeighbourServices::ShowAd("m", "double-reward").Subscribe([&](const AdsResult& r) { results.push_back(r.result); });
    EXPECT_EQ(results, std::vector<AdsResultType>{AdsResultType::ERROR_NOT_READY});
}

// Catches the limit cutting the list in the wrong place, or the all-rewards dialog not opening.
TEST_F(RewardsWindowTest, ALimitedGridShowsItsFirstViewsAndTheAllRewardsButton) {
    auto button = platform::GameObject::Create("AllRewards", ui.windows);
    button->SetActive(false);
    auto spawner = uitest::Panel("Grid", ui.windows, {0, 0, 600, 300})->AddComponent<RewardsSpawner>();
    spawner->rewardView = RewardViewTemplate();
    spawner->limitingDisplayedRewards = true;
    spawner->displayedRewardsCount = 3;
    spawner->allRewardsWindowButtonObject = button;
    spawner->Init(Of({{RewardType::COINS, 1}, {RewardType::COINS, 2}, {RewardType::COINS, 3}}));
    EXPECT_EQ(spawner->SpawnedRewardObjects().size(), 3u);
    EXPECT_FALSE(button->activeSelf());
    const auto five = Of({{RewardType::TOKENS, 1}, {RewardType::COINS, 2}, {RewardType::QUEST_PASS_PREMIUM, 1},
                          {RewardType::AD_COUPON, 4}, {RewardType::COINS, 5}});
    spawner->Init(five);
    ASSERT_EQ(spawner->SpawnedRewardObjects().size(), 3u);
    EXPECT_TRUE(button->activeSelf());
    // In display order: the premium pass, then the coins in their own order.
    EXPECT_EQ(spawner->SpawnedRewardObjects()[0]->GetComponent<RewardView>()->ComponentData(), "QUEST_PASS_PREMIUM: 1, ");
    EXPECT_EQ(spawner->SpawnedRewardObjects()[1]->GetComponent<RewardView>()->ComponentData(), "COINS: 2, ");

    auto dialog = WindowsSpawner::instance()->AllRewardsDialog(five);
    ASSERT_TRUE(dialog);
    EXPECT_TRUE(dialog->gameObject().activeSelf());
    EXPECT_EQ(dialog->rewardsSpawner->SpawnedRewardObjects().size(), 5u);
}

// Catches the window's all-rewards button opening nothing, or a dialog listing only the views shown.
TEST_F(RewardsWindowTest, TheWindowsAllRewardsButtonListsTheWholeReward) {
    auto window = WindowsSpawner::instance()->RewardsWindow();
    window->rewardsSpawner->limitingDisplayedRewards = true;
    window->rewardsSpawner->displayedRewardsCount = 3;
    window->ShowRewardsWindow(Of({{RewardType::TOKENS, 1}, {RewardType::COINS, 2}, {RewardType::QUEST_PASS_PREMIUM, 1},
                                  {RewardType::AD_COUPON, 4}, {RewardType::COINS, 5}}));
    frames.Advance(0.6);
    EXPECT_EQ(Views(*window), 3u);
    const auto button = window->rewardsSpawner->allRewardsWindowButtonObject;
    ASSERT_TRUE(button && button->activeSelf());
    Tap(*button);
    const auto dialogs = frames.engine().FindObjectsOfType<AllRewardsDialog>();
    ASSERT_EQ(dialogs.size(), 1u);
    EXPECT_EQ(dialogs.front()->rewardsSpawner->SpawnedRewardObjects().size(), 5u);
}

// Catches a cell that ends exactly on the edge counted as fitting, and a grid sized past its need.
TEST_F(RewardsWindowTest, TheGridTakesTheRowsItNeedsWithinWhatFits) {
    struct Case {
        float size, cell, spacing, padding;
        std::int32_t fits;
    };
    const Case cases[] = {{300, 100, 0, 0, 2}, {301, 100, 0, 0, 3}, {50, 100, 0, 0, 1}, {100, 100, 0, 0, 1},
                          {340, 100, 10, 20, 2}, {341, 100, 10, 20, 3}, {500, 0, 0, 0, 1}};
    for (const auto& c : cases)
        EXPECT_EQ(RewardsSpawner::CalculateMaxRewardsInAxis(c.size, c.cell, c.spacing, c.padding), c.fits)
            << c.size << " " << c.cell << " " << c.spacing << " " << c.padding;

    // 2 rows and 3 columns fit.
    auto area = uitest::Panel("Scroll", ui.windows, {0, 0, 301, 201});
    auto scroll = area->AddComponent<platform::ScrollRect>();
    auto content = uitest::Panel("Content", area, {0, 0, 301, 201});
    auto grid = content->AddComponent<platform::GridLayoutGroup>();
    grid->cellSize = {100, 100};
    auto spawner = area->AddComponent<RewardsSpawner>();
    spawner->withScrolledFlexibleSizeGrid = true;
    spawner->rewardsContainer = content->GetComponent<platform::RectTransform>();
    spawner->scroll = scroll;
    spawner->rewardView = RewardViewTemplate();
    const std::pair<std::size_t, std::pair<int, bool>> counts[] = {{7, {2, true}}, {6, {2, false}}, {2, {1, false}},
                                                                   {0, {1, false}}};
    for (const auto& [count, expected] : counts) {
        std::vector<RewardComponent> components(count, RewardComponent{RewardType::COINS, 1});
        spawner->Init(Of(components));
        EXPECT_EQ(grid->constraint, platform::GridLayoutGroup::Constraint::FixedRowCount);
        EXPECT_EQ(grid->constraintCount, expected.first) << count;
        EXPECT_EQ(scroll->enabled(), expected.second) << count;
        EXPECT_EQ(spawner->SpawnedRewardObjects().size(), std::max<std::size_t>(1, count));
    }
}
