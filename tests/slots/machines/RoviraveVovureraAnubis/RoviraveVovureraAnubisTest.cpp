// RoviraveVovureraAnubis's rules: the free-spin multiplier grows with every winning cluster's size and
// with the multiplier symbols in screen order, a cluster holding the X cell pays its plain payout plus
// that × (multiplier at the round's start - 1), paid rounds touch none of it, the X never lands on the
// last reel or row, the jackpot flag needs the full count, the label divides the payout first, bought
// screens hold 3 to 5 bonus scatters on distinct reels, a multiplier past 32 bits fails the round,
// files the game cannot play are refused at load, and the statistics report their groups.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <set>
#include <stdexcept>

#include "../common/MachineRulesFixture.h"
#include "slots/cascade/ScriptedSymbolsProvider.h"
#include "slots/machines/RoviraveVovureraAnubis/RoviraveVovureraAnubisSimulatedMachine.h"
#include "slots/machines/RoviraveVovureraAnubis/RoviraveVovureraAnubisSimulationData.h"
#include "slots/machines/RoviraveVovureraAnubis/RoviraveVovureraAnubisSlotController.h"

using namespace game;
using RawJson = nlohmann::json;

namespace {

// Six reels of five rows. X the wild placed in free spins; A pays 100 for 5 cells, then 10 more per
// cell up to 10 cells; B pays nothing; J the jackpot scatter (0,0,0,500,1000,10000); F the bonus
// scatter (5 free spins for three); M the multiplier symbol, +2 or ×3, each of weight 1.
const char* const TinyAnubis = R"({
  "slotData": {"id": 84, "name": "Tiny Anubis", "scene": "TinyAnubis"},
  "reelsSizes": [5, 5, 5, 5, 5, 5],
  "symbols": [
    {"symbolName": "X", "payouts": "0", "matchType": "WILD"},
    {"symbolName": "A", "payouts": "0,0,0,0,100,110,120,130,140,150"},
    {"symbolName": "B", "payouts": "0"},
    {"symbolName": "J", "payouts": "0,0,0,500,1000,10000", "matchType": "SCATTER"},
    {"symbolName": "F", "payouts": "0,0,5", "matchType": "SCATTER", "payoutType": "FREE_SPINS"},
    {"symbolName": "M", "payouts": "1", "matchType": "SCATTER", "payoutType": "CUSTOM"}
  ],
  "bonusGamePurchaseAvailable": true,
  "bonusGamePurchasePackages": [{"tier": "TIER_1", "betMultiplier": 50}, {"tier": "TIER_3", "betMultiplier": 90}],
  "hitChecker": "ClusterLineHitChecker",
  "symbolsProviders": {
    "base": {"symbolDrawWeights": [{"symbolName": "A", "weightPerReel": [1, 1, 1, 1, 1, 1]}, {"symbolName": "B", "weightPerReel": [1, 1, 1, 1, 1, 1]}, {"symbolName": "F", "weightPerReel": [1, 1, 1, 1, 1, 1]}, {"symbolName": "J", "weightPerReel": [0, 0, 0, 0, 0, 0]}, {"symbolName": "M", "weightPerReel": [0, 0, 0, 0, 0, 0]}, {"symbolName": "X", "weightPerReel": [0, 0, 0, 0, 0, 0]}]},
    "freeSpins": {"symbolDrawWeights": [{"symbolName": "A", "weightPerReel": [1, 1, 1, 1, 1, 1]}, {"symbolName": "B", "weightPerReel": [1, 1, 1, 1, 1, 1]}, {"symbolName": "F", "weightPerReel": [0, 0, 0, 0, 0, 0]}, {"symbolName": "J", "weightPerReel": [0, 0, 0, 0, 0, 0]}, {"symbolName": "M", "weightPerReel": [1, 1, 1, 1, 1, 1]}, {"symbolName": "X", "weightPerReel": [0, 0, 0, 0, 0, 0]}]}
  },
  "machine": {
    "jackpotSymbol": "J", "xSymbol": "X", "bonusGameSymbol": "F", "multiplierSymbol": "M",
    "multiplierSymbolConfigs": [{"weight": 1, "multiplierType": "ADD", "multiplier": 2},
                                {"weight": 1, "multiplierType": "MULTIPLY", "multiplier": 3}]
  }
})";

class Controller final : public RoviraveVovureraAnubisSlotController {
public:
    using RoviraveVovureraAnubisSlotController::PlayRound;
    using RoviraveVovureraAnubisSlotController::RoviraveVovureraAnubisSlotController;
};

constexpr int Plus2 = 1;
constexpr int Times3 = 2;
const std::vector<std::string> Blank(6, "BBBBB");

class RoviraveVovureraAnubisTest : public ::testing::Test {
protected:
    KVSlotController::Services Services() { return machinerules::ServicesOf(machine, global, base, *checker); }
    // A free-spin round of this screen, the X queued on (reel, row), then the multiplier values.
    const RoviraveVovureraAnubisRoundResult& FreeSpin(std::vector<std::string> screen, SlotPosition x,
                                                      std::vector<std::int64_t> values = {}, std::int64_t bet = 100) {
        freeSpins.screenQueue = {std::move(screen)};
        draws->QueueInts({x.first, x.second});
        for (const auto value : values) draws->QueueInt(value);
        held = controller.PlayRound(bet, bet, 3, nullptr);
        return dynamic_cast<const RoviraveVovureraAnubisRoundResult&>(*held);
    }
    const RoviraveVovureraAnubisRoundResult& Paid(std::vector<std::string> screen, std::int64_t bet = 100) {
        base.screenQueue = {std::move(screen)};
        held = controller.PlayRound(bet, bet, 0, nullptr);
        return dynamic_cast<const RoviraveVovureraAnubisRoundResult&>(*held);
    }
    // M from 1 to 5: two +2 symbols.
    void StartAt5() {
        (void)Paid(Blank);
        (void)FreeSpin({"MBBBB", "BBBBB", "BBBBB", "BBBBB", "BBBBB", "BBBBM"}, {2, 2}, {Plus2, Plus2});
        ASSERT_EQ(controller.FreeSpinsMultiplier(), 5);
    }

    SlotMachineData machine = machinerules::Load<RoviraveVovureraAnubisConfiguration>(TinyAnubis);
    GlobalSlotsData global;
    slotstest::ScriptedSymbolsProvider base{*machine.config};
    slotstest::ScriptedSymbolsProvider freeSpins{*machine.config};
    std::unique_ptr<KVSlotLineHitChecker> checker = machine.MakeHitChecker();
    std::shared_ptr<platform::ScriptedRandomSource> draws = std::make_shared<platform::ScriptedRandomSource>();
    platform::Random random{draws};
    Controller controller{Services(), &freeSpins, random};
    std::shared_ptr<const BaseSlotRoundResult> held;
};

}  // namespace

// Would catch the X payout taken at the grown multiplier (or at M rather than M - 1), growth that
// skips a cluster or counts the X cell twice, multiplier symbols applied out of screen order or in a
// paid round, and a multiplier symbol under the X still evaluated.
TEST_F(RoviraveVovureraAnubisTest, TheFreeSpinMultiplierGrowsByClustersAndSymbolsInScreenOrder) {
    struct Case {
        const char* what;
        bool from5;
        std::vector<std::string> screen;
        SlotPosition x;
        std::vector<std::int64_t> values;
        std::int32_t multiplier;
        std::int64_t coins;
        std::int32_t withX;
    };
    const Case cases[] = {
        {"first free spin: the X cluster of 6 pays plainly and raises M by 6",
         false, {"AAABB", "AAXBB", "BBBBB", "BBBBB", "BBBBB", "BBBBB"}, {1, 2}, {}, 7, 110, 1},
        {"M 5, +2 on reel 1 then x3 on reel 3: 21", true, {"BBBBB", "MBBBB", "BBBBB", "MBBBB", "BBBBB", "BBBBB"}, {4, 3},
         {Plus2, Times3}, 21, 0, 0},
        {"M 5, x3 on reel 1 then +2 on reel 3: 17", true, {"BBBBB", "MBBBB", "BBBBB", "MBBBB", "BBBBB", "BBBBB"}, {4, 3},
         {Times3, Plus2}, 17, 0, 0},
        {"M 5, clusters of 5 and 8, one holding the X: +13, the X cluster × 5 in all", true,
         {"AAAAA", "BBBBB", "AAAAA", "AAXBB", "BBBBB", "BBBBB"}, {3, 2}, {}, 18, 100 + 130 * 5, 1},
        {"the X covers the multiplier symbol: not evaluated", true, {"BBBBB", "BBBBB", "BMBBB", "BBBBB", "BBBBB", "BBBBB"},
         {2, 1}, {}, 5, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.from5) {
            StartAt5();
        } else {
            (void)Paid(Blank);
        }
        const auto& round = FreeSpin(c.screen, c.x, c.values);
        EXPECT_EQ(round.FreeSpinsMultiplier, c.multiplier);
        EXPECT_EQ(controller.FreeSpinsMultiplier(), c.multiplier);
        EXPECT_EQ(round.WonCoins(), c.coins);
        EXPECT_EQ(round.ClustersWithXHit, c.withX);
        EXPECT_EQ(round.XSymbolPosition, c.x);
        EXPECT_EQ(round.FirstDraw[static_cast<std::size_t>(c.x.first)][static_cast<std::size_t>(c.x.second)].Symbol()->symbolName, "X");
        EXPECT_EQ(round.MultiplierSymbolsHitInfo.size(), c.values.size());
        EXPECT_EQ(draws->Remaining(), 0u);
    }
    // A paid round with a multiplier symbol: M back to 1, no X, no entry, no draw.
    const auto& paid = Paid({"MAAAA", "AAAAA", "BBBBB", "BBBBB", "BBBBB", "BBBBB"});
    EXPECT_EQ(paid.FreeSpinsMultiplier, 1);
    EXPECT_EQ(paid.XSymbolPosition, (SlotPosition{-1, -1}));
    EXPECT_TRUE(paid.MultiplierSymbolsHitInfo.empty());
    EXPECT_EQ(paid.WonCoins(), 140);
    EXPECT_EQ(draws->Remaining(), 0u);
}

// Would catch the X drawn over the whole grid (upper bounds included): on 6 × 5 it must stay on reels
// 0 to 4 and rows 0 to 3, drawn reel first.
TEST(RoviraveVovureraAnubisXTest, TheXNeverLandsOnTheLastReelOrRow) {
    machinerules::Rig<RoviraveVovureraAnubisConfiguration> rig(TinyAnubis);
    auto draws = std::make_shared<platform::SeededRandomSource>(11);
    platform::Random random{draws};
    Controller controller{rig.Services(), rig.freeSpins.get(), random};
    std::set<SlotPosition> seen;
    for (int i = 0; i < 2000; ++i) {
        // A paid round between free spins keeps the multiplier small.
        (void)controller.PlayRound(100, 100, 0, nullptr);
        const auto round = controller.PlayRound(100, 100, 2, nullptr);
        seen.insert(dynamic_cast<const RoviraveVovureraAnubisRoundResult&>(*round).XSymbolPosition);
    }
    EXPECT_EQ(seen.size(), 20u);
    EXPECT_EQ(seen.begin()->first, 0);
    EXPECT_EQ(seen.rbegin()->first, 4);
    for (const auto& [reel, row] : seen) EXPECT_LE(row, 3);
}

// Would catch a jackpot flagged at any count of the jackpot symbol, the label's payout divided after
// the product, a bought screen with a bonus scatter in the draw, two on one reel or the wrong count,
// and a tier outside 0 to 2 accepted.
TEST_F(RoviraveVovureraAnubisTest, JackpotLabelAndBoughtScreens) {
    struct Jackpot {
        int count;
        bool jackpot;
    };
    // J cells along the top row, then the second.
    for (const auto& [count, jackpot] : {Jackpot{5, false}, Jackpot{6, true}, Jackpot{7, false}}) {
        std::vector<std::string> screen = Blank;
        for (int i = 0; i < count; ++i) screen[static_cast<std::size_t>(i % 6)][static_cast<std::size_t>(i / 6)] = 'J';
        const auto& round = Paid(screen);
        EXPECT_EQ(round.IsJackpot, jackpot) << count;
        EXPECT_EQ(round.WonCoins(), count == 5 ? 1000 : 10000) << count;
    }

    auto file = RawJson::parse(TinyAnubis);
    file["symbols"][3]["payouts"] = "0,0,0,500,1000,150050";
    SlotMachineData priced = machinerules::Load<RoviraveVovureraAnubisConfiguration>(file.dump());
    slotstest::ScriptedSymbolsProvider pricedBase{*priced.config};
    auto pricedChecker = priced.MakeHitChecker();
    Controller labelled{machinerules::ServicesOf(priced, global, pricedBase, *pricedChecker), &freeSpins, random};
    EXPECT_EQ(labelled.JackpotValueForBet(250), 375000);

    base.screenQueue = {std::vector<std::string>(6, "AAAAA")};
    draws->QueueInts({27, 0, 5, 0, 3});
    const SlotGrid bought = controller.BonusGameSymbolsDraw(BonusGameTier::TIER_3);
    std::set<std::size_t> reels;
    int placed = 0;
    for (std::size_t reel = 0; reel < bought.size(); ++reel)
        for (const auto& cell : bought[reel])
            if (cell.Symbol()->symbolName == "F") {
                ++placed;
                reels.insert(reel);
            }
    EXPECT_EQ(placed, 5);
    EXPECT_EQ(reels.size(), 5u);
    EXPECT_EQ(draws->Remaining(), 0u);
    try {
        (void)controller.BonusGameSymbolsDraw(static_cast<BonusGameTier>(3));
        ADD_FAILURE() << "tier 3 accepted";
    } catch (const std::out_of_range& error) {
        EXPECT_STREQ(error.what(), "bonusGameTier");
    }
}

// Would catch a multiplier that wraps past 32 bits into a negative (or tiny) one instead of failing
// the round before the spin is charged.
TEST_F(RoviraveVovureraAnubisTest, AMultiplierPast32BitsFailsTheRound) {
    (void)Paid(Blank);
    std::vector<std::int64_t> values(21, Times3);
    EXPECT_THROW(FreeSpin(std::vector<std::string>(6, "MMMMM"), {0, 0}, values), std::overflow_error);
}

TEST(RoviraveVovureraAnubisFileTest, FilesTheGameWouldFailOnAtASpinAreRefusedAtLoad) {
    machinerules::ExpectRefusedAtTheirFields<RoviraveVovureraAnubisConfiguration>(
        TinyAnubis,
        {
            {"reelsSizes", [](RawJson& j) {
                 j["reelsSizes"] = {5, 5, 5, 5};
                 for (auto& [name, table] : j["symbolsProviders"].items())
                     for (auto& entry : table["symbolDrawWeights"]) entry["weightPerReel"] = {1, 1, 1, 1};
             }},
            {"reelsSizes", [](RawJson& j) { j["reelsSizes"] = {5, 5, 4, 5, 5, 5}; }},
            {"reelsSizes", [](RawJson& j) { j["reelsSizes"] = {1, 1, 1, 1, 1, 1}; }},
            {"machine.xSymbol", [](RawJson& j) { j["machine"]["xSymbol"] = "A"; }},
            {"machine.bonusGameSymbol", [](RawJson& j) { j["machine"]["bonusGameSymbol"] = "A"; }},
            {"machine.jackpotSymbol", [](RawJson& j) { j["machine"]["jackpotSymbol"] = "B"; }},
            {"machine.jackpotSymbol", [](RawJson& j) { j["machine"]["jackpotSymbol"] = "Q"; }},
            {"machine.multiplierSymbol", [](RawJson& j) { j["symbols"][5]["payoutType"] = "COINS"; }},
            {"machine.multiplierSymbol", [](RawJson& j) { j["symbols"][5]["payouts"] = "1,0,1"; }},
            {"machine.multiplierSymbol", [](RawJson& j) { j["machine"]["multiplierSymbol"] = "A"; }},
            {"machine.multiplierSymbolConfigs", [](RawJson& j) { j["machine"]["multiplierSymbolConfigs"] = RawJson::array(); }},
            {"machine.multiplierSymbolConfigs", [](RawJson& j) {
                 for (auto& entry : j["machine"]["multiplierSymbolConfigs"]) entry["weight"] = 0;
             }},
            {"machine.multiplierSymbolConfigs[1].multiplier", [](RawJson& j) {
                 j["machine"]["multiplierSymbolConfigs"][1] = {{"weight", 1}, {"multiplierType", "ADD"}, {"multiplier", 2}};
             }},
            {"symbolsProviders.freeSpins", [](RawJson& j) { j["symbolsProviders"].erase("freeSpins"); }},
        });
    // The same value under the other type is no repeat.
    auto file = RawJson::parse(TinyAnubis);
    file["machine"]["multiplierSymbolConfigs"][1]["multiplier"] = 2;
    EXPECT_NO_THROW(machinerules::Load<RoviraveVovureraAnubisConfiguration>(file.dump()));
}

// Would catch a group missing or out of order, sessions keyed or closed wrongly, or figures lost in a
// merge or a save.
TEST(RoviraveVovureraAnubisSimulationTest, TheShippedMachineReportsItsGroupsAndTheyMergeAndSave) {
    const platform::Resources data(KV_DATA_DIR);
    auto first = MakeRoviraveVovureraAnubisSimulatedMachine(data, "slots/roviravevovureraanubis.json", 3);
    auto second = MakeRoviraveVovureraAnubisSimulatedMachine(data, "slots/roviravevovureraanubis.json", 4);
    machinerules::PlaySpins(first, 20'000);
    machinerules::PlaySpins(second, 20'000);
    auto& a = dynamic_cast<RoviraveVovureraAnubisSimulationData&>(*first.data);
    const auto& b = dynamic_cast<const RoviraveVovureraAnubisSimulationData&>(*second.data);
    ASSERT_FALSE(a.ClosedSessions().winRate.empty());
    std::int64_t sessions = 0;
    for (const auto& [key, stats] : a.ClosedSessions().multiplier) {
        EXPECT_GE(key, 3);
        EXPECT_GE(stats.Min, 1);
        sessions += stats.Count;
    }
    std::int64_t both = sessions;
    for (const auto& [key, stats] : b.ClosedSessions().multiplier) both += stats.Count;
    const auto jackpots = a.JackpotHits() + b.JackpotHits();
    a.Merge(b);
    std::int64_t merged = 0;
    for (const auto& [key, stats] : a.ClosedSessions().multiplier) merged += stats.Count;
    EXPECT_EQ(merged, both);
    EXPECT_EQ(a.JackpotHits(), jackpots);

    nlohmann::json saved;
    a.SaveCounters(saved);
    RoviraveVovureraAnubisSimulationData loaded;
    loaded.LoadCounters(saved);
    EXPECT_EQ(loaded.JackpotHits(), a.JackpotHits());
    EXPECT_EQ(loaded.ClosedSessions().clustersWithX.begin()->second.TotalValue,
              a.ClosedSessions().clustersWithX.begin()->second.TotalValue);
    const auto groups = loaded.GetAdditionalStatGroups();
    ASSERT_EQ(groups.size(), 6u);
    EXPECT_EQ(groups[0].GroupName, "Free Spins WR by Scatters Count");
    EXPECT_EQ(groups[1].GroupName, "Jackpot");
    EXPECT_EQ(groups[1].Entries().at(0).Title, "Jackpot hits");
    EXPECT_EQ(groups[5].GroupName, "Clasters with X Symbol by Scatters Count");
}
