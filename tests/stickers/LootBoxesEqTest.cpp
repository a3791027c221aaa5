// The owned loot boxes against the test's own game server: the header button's counter, the store's
// counters in their order (a tap opens the box), the owned-boxes window with its reload after a box's
// window closes, and the probabilities in their order and percent format.
#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/services/Culture.h"
#include "stickers/lootboxes/LootBoxTemplates.h"
#include "foundation/json/JsonSettings.h"
#include "stickers/support/LootBoxFixture.h"
#include "ui/windows/WindowsSpawner.h"
#include "store/groups/LootBoxesOfferSubGroup.h"
#include "store/state/LootBoxesInventoryDataSource.h"
#include "store/views/StoreViewTemplates.h"
#include "ui/rewards/RewardsTemplates.h"

using namespace game;
using stickerstest::LootBoxFixture;
using testsupport::Reply;

namespace {

class LootBoxesEq : public LootBoxFixture {
protected:
    LootBoxesInventoryDataSource& Inventory() { return *LootBoxesInventoryDataSource::instance(); }
    static LootBoxRewardResponse Reward(double probability, const std::string& components) {
        return JsonSettings::Deserialize<LootBoxRewardResponse>(R"({"probability":)" + std::to_string(probability) +
                                                                R"(,"reward":{"components":)" + components + "}}");
    }
};

}  // namespace

// Catches a button that counts without summing, shows 10 or more in full, or stays usable with none.
TEST_F(LootBoxesEq, TheButtonCountsEveryOwnedBoxUpToNinePlus) {
    auto eq = BuildLootBoxesEqButton(platform::GameObject::Create("Header"), {160, 60}, {});
    frames.Tick(2);
    struct Case {
        std::vector<StoreStateUserLootBoxes> boxes;
        bool usable;
        std::string text;
    };
    const Case cases[] = {{{{55, 1}}, true, "1"}, {{{55, 4}, {9, 5}}, true, "9"}, {{{55, 6}, {3, 4}}, true, "9+"},
                          {{{55, 0}}, false, "9+"}};
    for (const auto& c : cases) {
        Inventory().UpdateAllBoxesCount(c.boxes);
        EXPECT_EQ(eq->button->IsInteractable(), c.usable) << c.text;
        EXPECT_EQ(eq->indicatorDot->activeSelf(), c.usable) << c.text;
        EXPECT_EQ(eq->counterText->text(), c.text);
    }
}

// Catches store counters for boxes outside the display order or without boxes, counters out of that
// order, and a counter whose tap does not open its box.
TEST_F(LootBoxesEq, TheStoreCountsItsBoxesInDisplayOrderAndATapOpensTheBox) {
    auto row = BuildUserResourcesRow(platform::GameObject::Create("Row"), {600, 80}, {});
    StoreUIExtensions::UpdateLootboxesResources(*row, {{3, 2}, {55, 1}, {7, 4}, {9, 0}}, *DefaultRewardIcons());
    ASSERT_EQ(row->Items().size(), 2u);
    EXPECT_EQ(row->Items()[0]->text->text(), "1");
    EXPECT_EQ(row->Items()[1]->text->text(), "2");
    server.On("GET", BoxPath(55), Reply::Ok(Box(55, "BASIC_BOX", 1)));
    ASSERT_TRUE(Click(row->Items()[0]->button));
    TickUntil([&] { return Find<LootBoxWindow>() && Find<LootBoxWindow>()->CurrentBox(); }, "the box's window");
    EXPECT_EQ(Find<LootBoxWindow>()->CurrentBox()->id, 55);
}

// Catches a list that is not reloaded when a box's window closes, reloaded twice, or not for a row that
// came with a reload.
TEST_F(LootBoxesEq, ClosingABoxOpenedFromTheListReloadsItOnceAlsoForRowsOfAReload) {
    server.On("GET", "/rest/loot-boxes",
              Reply::Ok(R"([{"lootBoxId":55,"lootBoxSortOrder":1,"title":"Basic","ownedCount":2,"type":"BASIC_BOX"}])"));
    WindowsSpawner::instance()->LootboxesEqWindow();
    TickUntil([&] { return Find<LootBoxesEqWindow>() && Find<LootBoxesEqWindow>()->Rows().size() == 1; }, "the list");
    auto list = Find<LootBoxesEqWindow>();
    EXPECT_FALSE(list->progressIndicator->activeSelf());
    EXPECT_EQ(list->Rows()[0]->countText->text(), "2");

    const auto openAndClose = [&](std::size_t row, std::int64_t id) {
        server.On("GET", BoxPath(id), Reply::Ok(Box(id, "BASIC_BOX", 1)));
        ASSERT_TRUE(Click(list->Rows()[row]->openButton));
        TickUntil([&] { return Find<LootBoxWindow>() && Find<LootBoxWindow>()->CurrentBox(); }, "the box's window");
        frames.Advance(0.6);
        Find<LootBoxWindow>()->OnCloseButtonClicked();
        frames.Advance(1.0);
    };
    server.On("GET", "/rest/loot-boxes",
              Reply::Ok(R"([{"lootBoxId":55,"lootBoxSortOrder":1,"title":"Basic","ownedCount":2,"type":"BASIC_BOX"},)"
                        R"({"lootBoxId":9,"lootBoxSortOrder":2,"title":"Mini","ownedCount":1,"type":"MINI_BOX"}])"));
    openAndClose(0, 55);
    TickUntil([&] { return list->Rows().size() == 2; }, "the reload");
    EXPECT_EQ(RequestsFor("GET", "/rest/loot-boxes"), 2u);
    openAndClose(1, 9);
    TickUntil([&] { return RequestsFor("GET", "/rest/loot-boxes") == 3u; }, "the second reload");
    frames.Advance(0.5);
    EXPECT_EQ(RequestsFor("GET", "/rest/loot-boxes"), 3u);
}

// Catches rows in the server's order, a reward without components sorted first, and a probability
// not in the culture's percent format.
TEST_F(LootBoxesEq, ProbabilitiesAreAscendingThenByRewardKindWithTheCulturesPercent) {
    const auto ordered = LootBoxProbabilitiesWindow::Ordered({Reward(0.5, R"([{"type":"COINS","value":1}])"),
                                                              Reward(0.125, "[]"),
                                                              Reward(0.125, R"([{"type":"TOKENS","value":1}])"),
                                                              Reward(0.125, R"([{"type":"COINS","value":2}])")});
    ASSERT_EQ(ordered.size(), 4u);
    EXPECT_EQ(ordered[0].reward.components[0].value, 2);
    EXPECT_EQ(ordered[1].reward.components[0].type, RewardType::TOKENS);
    EXPECT_TRUE(ordered[2].reward.components.empty());
    EXPECT_DOUBLE_EQ(ordered[3].probability, 0.5);

    const auto previous = platform::CultureInfo::CurrentCulture();
    platform::CultureInfo::SetCurrentCulture(platform::CultureInfo::GetCultureInfo("pl-PL"));
    EXPECT_EQ(LootBoxRewardProbabilityRow::FormatProbability(0.125), "12,50%");
    platform::CultureInfo::SetCurrentCulture(platform::CultureInfo::GetCultureInfo("en-GB"));
    EXPECT_EQ(LootBoxRewardProbabilityRow::FormatProbability(0.125), "12.50%");
    platform::CultureInfo::SetCurrentCulture(previous);

    server.On("GET", BoxPath(55), Reply::Ok(Box(55, "BASIC_BOX", 0)));
    auto window = WindowsSpawner::OpenLootBoxProbabilities(55);
    ASSERT_TRUE(window);
    auto probabilities = window->RefAs<LootBoxProbabilitiesWindow>();
    EXPECT_EQ(probabilities->rewardsInBoxText->text(), "Items in the box: ?");
    TickUntil([&] { return probabilities->Rows().size() == 2; }, "the probabilities");
    EXPECT_EQ(probabilities->rewardsInBoxText->text(), "Items in the box: 3");
    EXPECT_EQ(probabilities->Rows()[0]->probabilityText->text().substr(0, 5), "25.00");
}
