// Brumbly's scene played against the loopback game server: a paid spin to the merged balance whose
// money symbols show their tags; the collectors' tag flights (every money symbol into every wild, one
// wild after another, each ending on the same total) and the multiplier's flight only above 1; the
// points flights only for the wilds newly counted; a free-spin bonus game from entry to exit, back to
// the normal scenery; and the partner window, whose visit opens the address once and logs it.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "../../common/MachineSceneFixture.h"
#include "platform/services/Analytics.h"
#include "platform/services/Browser.h"
#include "foundation/format/EngineeringNotation.h"
#include "platform/toolkit/EventSystem.h"
#include "slots/machines/Brumbly/BrumblySlotController.h"
#include "slots/machines/Brumbly/ui/BrumblyScene.h"
#include "slots/machines/Brumbly/ui/BrumblySlotUI.h"
#include "slots/presentation/symbols/SymbolViewTemplates.h"

using namespace game;
using machinescenes::MachineSceneTest;

namespace {

void Tap(const platform::Ref<platform::Button>& button) {
    platform::EventSystem::current().Tap(button->GetComponent<platform::RectTransform>()->WorldRect().center());
}

template <class View>
platform::Ref<View> Make(BrumblySlotUI& ui, const char* name) {
    const auto* made = SymbolViewTemplates::Current().Find(name);
    return made != nullptr ? made->Instantiate(ui.EffectsContainer()->gameObject().ref())->RefAs<View>() : platform::Ref<View>();
}

}  // namespace

// Would catch money paid or tags missing in a paid round, the partner visit opening twice or
// unlogged, or the window left open.
TEST_F(MachineSceneTest, BrumblyPlaysAPaidSpinWithTagsAndOpensThePartnerWindow) {
    Rig(kBrumblyConfigFile, [](nlohmann::json& file) {
        ClearWeights(file, "base");
        SetWeights(file, "base", "MONEY", {1, 1, 1, 1, 1});
        SetWeights(file, "base", "QUEEN", {2, 2, 2, 2, 2});
    });
    Load(RegisterBrumblyScene, kBrumblySceneName);
    ASSERT_TRUE(scene);
    auto* ui = dynamic_cast<BrumblySlotUI*>(scene->SlotUI.get());
    ASSERT_NE(ui, nullptr);
    const std::int64_t bet = scene->Controller().Bet;
    TapSpinButton();
    EXPECT_EQ(Coins(), machinescenes::StartCoins - bet);
    ASSERT_TRUE(TickUntilCompleted()) << "the spin never completed";
    EXPECT_EQ(Coins(), machinescenes::ServerCoins);
    const auto& round = dynamic_cast<const BrumblyRoundResult&>(*full.RoundResult.front());
    ASSERT_FALSE(round.MoneySymbolDataBySymbolInstance().empty());
    EXPECT_TRUE(round.MoneySymbolCollectors.empty());
    for (const auto& reel : ui->DisplayedSymbols)
        for (const auto& view : reel)
            if (auto money = view ? view->RefAs<BrumblyMoneySymbolView>() : platform::Ref<BrumblyMoneySymbolView>()) {
                EXPECT_TRUE(money->PriceTagShown());
                const auto* drawn = round.MoneySymbolFor(money->SymbolInstance().Serial());
                ASSERT_NE(drawn, nullptr);
                EXPECT_EQ(money->coinsValueText->text(), EngineeringNotation::Convert(static_cast<double>(drawn->CoinsValue), 4));
            }
    EXPECT_TRUE(ui->TagFlights().empty());

    ASSERT_TRUE(ui->partnerButton && ui->websiteWindow);
    auto& browser = frames.engine().Service<platform::Browser>();
    browser.Clear();
    Tap(ui->partnerButton);
    frames.Advance(1, 1.0 / 30);
    ASSERT_TRUE(ui->websiteWindow->gameObject().activeSelf());
    Tap(ui->websiteWindow->visitButton);
    frames.Advance(1, 1.0 / 30);
    EXPECT_EQ(browser.openedUrls(), (std::vector<std::string>{"https://brumbly.example.com/"}));
    const auto& events = frames.engine().Service<platform::Analytics>().events();
    EXPECT_EQ(std::count_if(events.begin(), events.end(), [](const auto& e) { return e.name == "vaultix_website_visit"; }), 1);
    EXPECT_FALSE(ui->websiteWindow->gameObject().activeSelf());
}

// Would catch tags flown into one wild only (or split between them), wilds ending on different
// totals, a multiplier flown (or shown) at 1 and missing at 3, and points flights for wilds beyond
// the newly counted ones.
TEST_F(MachineSceneTest, BrumblyCollectorsFlyEveryTagIntoEveryWildAndPointsOnlyForNewWilds) {
    Load(RegisterBrumblyScene, kBrumblySceneName);
    ASSERT_TRUE(scene);
    auto* ui = dynamic_cast<BrumblySlotUI*>(scene->SlotUI.get());
    ASSERT_NE(ui, nullptr);
    // Two wilds on reel 0, three money symbols on reels 2 to 4, in a 5 × 3 grid of views.
    ui->DisplayedSymbols.assign(5, std::vector<platform::Ref<KVSlotSymbolView>>(3));
    std::vector<platform::Ref<BrumblyWildSymbolView>> wilds;
    for (int row = 0; row < 2; ++row) {
        wilds.push_back(Make<BrumblyWildSymbolView>(*ui, BrumblyWildSymbolView::TemplateName));
        ui->DisplayedSymbols[0][static_cast<std::size_t>(row)] = wilds.back();
    }
    for (std::size_t reel = 2; reel < 5; ++reel)
        ui->DisplayedSymbols[reel][1] = Make<BrumblyMoneySymbolView>(*ui, BrumblyMoneySymbolView::TemplateName);
    for (const std::int32_t multiplier : {1, 3}) {
        SCOPED_TRACE(multiplier);
        BrumblyRoundResult round;
        round.ResetForReuse(100);
        for (std::int32_t reel = 2; reel < 5; ++reel) round.Collected().push_back({{reel, 1}, 100 * reel, reel});
        for (std::int32_t row = 0; row < 2; ++row) round.MoneySymbolCollectors.push_back({{0, row}, &round.CollectedMoneySymbols(), 900});
        round.CurrentMoneySymbolsValueMultiplier = multiplier;
        for (const auto& wild : wilds) wild->ShowMultiplier(multiplier);
        const auto before = ui->TagFlights().size();
        const auto flights = ui->MultiplierFlights();
        bool done = false;
        ui->StartRoutine([](BrumblySlotUI& self, const BrumblyRoundResult& r, bool& finished) -> platform::Routine {
            co_await self.RunCollectors(r);
            finished = true;
        }(*ui, round, done));
        ASSERT_TRUE(frames.TickUntil([&] { return done; }, std::chrono::seconds(30), 1.0 / 30));
        ASSERT_EQ(ui->TagFlights().size() - before, 6u);
        for (std::size_t i = 0; i < 6; ++i)
            EXPECT_EQ(ui->TagFlights()[before + i].collector, (SlotPosition{0, i < 3 ? 0 : 1}));
        for (const auto& wild : wilds) EXPECT_EQ(wild->ShownCoins(), 900 * multiplier);
        EXPECT_EQ(ui->MultiplierFlights() - flights, multiplier > 1 ? 2 : 0);
        EXPECT_EQ(wilds[0]->multiplierValueText->gameObject().activeSelf(), multiplier > 1);
    }

    std::vector<MoneySymbolCollector> three{{{0, 0}, nullptr, 0}, {{0, 1}, nullptr, 0}, {{0, 0}, nullptr, 0}};
    bool done = false;
    ui->StartRoutine([](BrumblySlotUI& self, const std::vector<MoneySymbolCollector>& c, bool& finished) -> platform::Routine {
        co_await self.RunBonusGamePointsUpdateAnimation(12, 10, c);
        finished = true;
    }(*ui, three, done));
    ASSERT_TRUE(frames.TickUntil([&] { return done; }, std::chrono::seconds(30), 1.0 / 30));
    EXPECT_EQ(ui->PointFlights(), (std::vector<std::int32_t>{11, 12}));
    EXPECT_EQ(ui->bonusPointsScreen->ReachedPoints(), (std::vector<std::int32_t>{11, 12}));
}

// Would catch a bonus game that never leaves its scenery, a machine left faded or moved after a
// transition, the opening overlay at a multiplier other than X1, and points left marked.
TEST_F(MachineSceneTest, BrumblyBonusGameEntersAndLeavesItsSceneryToTheMergedBalance) {
    Rig(kBrumblyConfigFile, [](nlohmann::json& file) {
        for (auto& symbol : file["symbols"])
            if (symbol["symbolName"] == "BONUS") symbol["payouts"] = "0,0,2,2,2";
        ClearWeights(file, "base");
        SetWeights(file, "base", "BONUS", {50, 50, 50, 50, 50});
        SetWeights(file, "base", "QUEEN", {1, 1, 1, 1, 1});
        ClearWeights(file, "freeSpins");
        SetWeights(file, "freeSpins", "QUEEN", {3, 3, 3, 3, 3});
        SetWeights(file, "freeSpins", "MONEY", {2, 2, 2, 2, 2});
        SetWeights(file, "freeSpins", "WILD", {0, 1, 1, 1, 1});
    });
    Load(RegisterBrumblyScene, kBrumblySceneName);
    ASSERT_TRUE(scene);
    auto* ui = dynamic_cast<BrumblySlotUI*>(scene->SlotUI.get());
    ASSERT_NE(ui, nullptr);
    TapSpinButton();
    ASSERT_TRUE(frames.TickUntil([&] { return completed > 0; }, std::chrono::seconds(600), 1.0 / 30));
    ASSERT_GE(full.RoundResult.size(), 3u);
    EXPECT_EQ(ui->EntryTransitions(), 1);
    EXPECT_EQ(ui->ExitTransitions(), 1);
    ASSERT_FALSE(ui->StageOverlays().empty());
    EXPECT_EQ(ui->StageOverlays().front(), (std::pair<std::int64_t, std::int32_t>{2, 1}));
    const auto& transition = *ui->screenTransition;
    EXPECT_EQ(transition.slotMachineCanvasGroup->alpha(), 1);
    EXPECT_EQ(transition.machineScreen->localPosition().x, transition.MachineScreenStartXPos());
    EXPECT_TRUE(transition.normalGameScreenElements.front()->activeSelf());
    EXPECT_FALSE(transition.bonusGameScreenElements.front()->activeSelf());
    EXPECT_TRUE(ui->bonusPointsScreen->ReachedPoints().empty());
    EXPECT_EQ(Coins(), machinescenes::ServerCoins);
}
