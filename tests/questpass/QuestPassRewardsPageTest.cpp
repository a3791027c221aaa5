// The rewards page against the test's own game server: the first scroll, the buy button and its
// token check, premium taps without the pass, the final level's gauge and stacked count, empty
// rewards and the collect-all button.
#include <gtest/gtest.h>

#include "questpass/rewards/QuestPassRewardsPage.h"
#include "questpass/purchase/QuestPassPurchaseWindow.h"
#include "questpass/support/QuestPassFixture.h"
#include "ui/dialogs/DialogWindow.h"

using namespace game;
using questpasstest::QuestPassFixture;
using testsupport::Reply;

namespace {

class RewardsPage : public QuestPassFixture {
protected:
    platform::Ref<QuestPassRewardsListController> Page() { return Find<QuestPassRewardsListController>(); }
    // Levels 1 to 5 and the final level 6; the free reward available at level 2, the premium at 3.
    static std::string Levels(const std::string& finalExtra = "", std::int64_t finalRp = 500) {
        return "[" + Level(1) + "," + Level(2, 100, true) + "," + Level(3, 100, false, true) + "," + Level(4) + "," +
               Level(5) + "," + Level(6, finalRp, false, false, finalExtra) + "]";
    }
    std::size_t CollectRequests() const {
        std::size_t count = 0;
        for (const auto& r : server.Requests())
            if (r.method == "POST" && r.path.find("/rewards/collect") != std::string::npos) ++count;
        return count;
    }
};

}  // namespace

// Catches a first scroll to the wrong reward for the player's pass, or none when nothing waits.
TEST_F(RewardsPage, TheFirstScrollFocusesTheRewardThatMattersToThePlayer) {
    struct Case {
        bool premium;
        std::string levels;
        int level;
        std::size_t focus;
    };
    const Case cases[] = {
        {true, Levels(), 0, 2},
        {false, Levels(), 0, 1},
        // Nothing available: the highest level reached.
        {false, "[" + Level(1) + "," + Level(2) + "," + Level(3) + "," + Level(4) + "]", 2, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.premium);
        Publish(State(c.levels, "[]", c.premium, c.level));
        OpenWindow();
        auto page = Page();
        ASSERT_TRUE(page);
        ASSERT_TRUE(page->FocusedIndex());
        EXPECT_EQ(*page->FocusedIndex(), c.focus);
        platform::GameObject::Destroy(Find<QuestPassWindow>()->gameObject().ref());
        frames.Advance(0.5);
    }
    // A player below level 1 still has the background under the first level.
    Publish(State(Levels(), "[]", false, 0));
    OpenWindow();
    EXPECT_GT(Page()->completedBackground->Width(), 0.0f);
}

// Catches a buy button on the wrong level, on the final level, or a purchase confirmed with too few
// tokens.
TEST_F(RewardsPage, OnlyTheNextRegularLevelOffersItsPurchaseAndItChecksTheTokens) {
    Publish(State(Levels(), "[]", false, 2));
    OpenWindow();
    const auto& views = Page()->RegularViews();
    ASSERT_EQ(views.size(), 5u);
    for (std::size_t i = 0; i < views.size(); ++i)
        EXPECT_EQ(views[i]->purchaseNextLevelButton->gameObject().activeSelf(), i == 2) << i;
    EXPECT_EQ(views[2]->purchaseNextLevelButtonText->text(), "30");
    // At level 5 the next level is the final one: no buy button anywhere.
    Publish(State(Levels(), "[]", false, 5));
    for (const auto& view : views) EXPECT_FALSE(view->purchaseNextLevelButton->gameObject().activeSelf());

    // 100 tokens against a price of 300: the not-enough-tokens dialog, nothing sent.
    Publish(State("[" + Level(1) + "," + Level(30) + "," + Level(31) + "]", "[]", false, 29));
    ASSERT_TRUE(Click(views[1]->purchaseNextLevelButton));
    frames.Advance(0.5);
    EXPECT_EQ(DialogMessage(), "You do not have enough tokens for this purchase.");
    EXPECT_EQ(RequestsFor("POST", "/rest/quest-pass/levels/buy"), 0u);
}

// Catches a premium tap without the pass that collects, or a collect-all button enabled by a tile.
TEST_F(RewardsPage, APremiumTapWithoutThePassOpensThePurchaseAndSendsNothing) {
    Publish(State(Levels(), "[]", false, 0));
    OpenWindow();
    auto premiumTile = Page()->RegularViews()[2]->premiumReward;
    EXPECT_TRUE(premiumTile->lockImage->activeSelf());
    ASSERT_TRUE(Click(premiumTile->button));
    EXPECT_TRUE(PurchaseWindowOpen());
    EXPECT_EQ(CollectRequests(), 0u);
    // The state says nothing can be collected: collect-all stays disabled though a tile is available.
    EXPECT_TRUE(Page()->RegularViews()[1]->freeReward->button->IsInteractable());
    EXPECT_FALSE(Page()->collectAllRewardsButton->IsInteractable());
}

// Catches a gauge that divides by a required amount of 0, shows points before the final level is
// near, or a stacked count shown for 0.
TEST_F(RewardsPage, TheFinalLevelsGaugeAndStackedCount) {
    Publish(State(Levels(R"(,"stackedFreeRewardsToCollect":2)"), "[]", false, 3, 200));
    OpenWindow();
    auto last = Page()->LastView();
    ASSERT_TRUE(last);
    EXPECT_FALSE(last->rpTextContainer->activeSelf());
    EXPECT_FLOAT_EQ(last->radialRpProgressBar->fillAmount(), 0.0f);
    EXPECT_TRUE(last->stackedItemsIndicator->activeSelf());
    EXPECT_EQ(last->stackedItemsIndicatorText->text(), "2");

    Publish(State(Levels(R"(,"stackedFreeRewardsToCollect":0)"), "[]", false, 5, 200));
    EXPECT_TRUE(last->rpTextContainer->activeSelf());
    EXPECT_EQ(last->rpText->text(), "200/500");
    EXPECT_FLOAT_EQ(last->radialRpProgressBar->fillAmount(), 0.4f);
    EXPECT_FALSE(last->stackedItemsIndicator->activeSelf());

    Publish(State(Levels("", 0), "[]", false, 6, 200));
    EXPECT_FLOAT_EQ(last->radialRpProgressBar->fillAmount(), 1.0f);
}

// Catches a tile drawn for a level without that reward.
TEST_F(RewardsPage, ALevelWithoutARewardShowsNoTile) {
    const std::string withoutFree =
        R"([{"seasonLevel":1,"levelUpTokensPrice":10,"requiredRp":100,)"
        R"("freeReward":{"isAvailable":false,"isCollected":false,"reward":null},)"
        R"("premiumReward":{"isAvailable":false,"isCollected":false,"reward":{"components":[{"type":"TOKENS","value":5}]}}},)" +
        Level(2) + "]";
    Publish(State(withoutFree));
    OpenWindow();
    auto view = Page()->RegularViews()[0];
    EXPECT_FLOAT_EQ(view->freeReward->canvasGroup->alpha(), 0.0f);
    EXPECT_FLOAT_EQ(view->premiumReward->canvasGroup->alpha(), 1.0f);
}
