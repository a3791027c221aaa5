// RovudoraDirOrezader's rules: exactly two jackpot symbols make a jackpot paid unmultiplied; bought
// screens by tier; the shield stage's premium reels, shield count and free spins; the shield list's
// finishing rule; sticky wilds, columns and the large wild raising the multiplier once each; the
// jackpot value by bet; files the machine cannot play refused at load; and the statistics' counts at
// the rounds played with one free spin left.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <set>
#include <stdexcept>

#include "../common/MachineRulesFixture.h"
#include "slots/machines/RovudoraDirOrezader/RovudoraDirOrezaderSimulatedMachine.h"
#include "slots/machines/RovudoraDirOrezader/RovudoraDirOrezaderSimulationData.h"
#include "slots/machines/RovudoraDirOrezader/RovudoraDirOrezaderSlotController.h"

using namespace game;
using RawJson = nlohmann::json;

namespace {

// Five reels of three rows, one line through the middle row: W the wild, A pays 100 % for three or
// more, B nothing, S the bonus scatter (8, 10, 12 free spins for 3, 4, 5), J the jackpot scatter
// (1000 % for two), H the shield. Shields: P adds 2, F finishes; single wild +1, column +2, large +5.
const char* const TinyRovudoraDirOrezader = R"({
  "slotData": {"id": 93, "name": "Tiny RovudoraDirOrezader", "scene": "TinyRovudoraDirOrezader"},
  "reelsSizes": [3, 3, 3, 3, 3],
  "symbols": [
    {"symbolName": "W", "payouts": "0,0,0,0,0", "matchType": "WILD"},
    {"symbolName": "A", "payouts": "0,0,100,100,100"},
    {"symbolName": "B", "payouts": "0,0,0,0,0"},
    {"symbolName": "S", "payouts": "0,0,8,10,12", "matchType": "SCATTER", "payoutType": "FREE_SPINS"},
    {"symbolName": "J", "payouts": "0,1000", "matchType": "SCATTER"},
    {"symbolName": "H", "payouts": "0,0,0,0,0"}
  ],
  "bonusGamePurchaseAvailable": true,
  "bonusGamePurchasePackages": [{"tier": "TIER_1", "betMultiplier": 50}, {"tier": "TIER_2", "betMultiplier": 80},
                                {"tier": "TIER_3", "betMultiplier": 120}],
  "lines": [[1, 1, 1, 1, 1]],
  "hitChecker": "NormalLineHitChecker",
  "symbolsProviders": {
    "base": {"symbolDrawWeights": [{"symbolName": "A", "weightPerReel": [1, 1, 1, 1, 1]}, {"symbolName": "B", "weightPerReel": [1, 1, 1, 1, 1]},
      {"symbolName": "H", "weightPerReel": [0, 0, 0, 0, 0]}, {"symbolName": "J", "weightPerReel": [1, 1, 1, 1, 1]},
      {"symbolName": "S", "weightPerReel": [1, 1, 1, 1, 1]}, {"symbolName": "W", "weightPerReel": [0, 0, 0, 0, 0]}]},
    "freeSpins": {"symbolDrawWeights": [{"symbolName": "A", "weightPerReel": [1, 1, 1, 1, 1]}, {"symbolName": "B", "weightPerReel": [1, 1, 1, 1, 1]},
      {"symbolName": "H", "weightPerReel": [0, 0, 0, 0, 0]}, {"symbolName": "J", "weightPerReel": [1, 1, 1, 1, 1]},
      {"symbolName": "S", "weightPerReel": [0, 0, 0, 0, 0]}, {"symbolName": "W", "weightPerReel": [0, 1, 1, 1, 0]}]},
    "shields": {"symbolDrawWeights": [{"symbolName": "A", "weightPerReel": [0, 0, 0, 0, 0]}, {"symbolName": "B", "weightPerReel": [1, 1, 1, 1, 1]},
      {"symbolName": "H", "weightPerReel": [0, 0, 0, 0, 0]}, {"symbolName": "J", "weightPerReel": [0, 0, 0, 0, 0]},
      {"symbolName": "S", "weightPerReel": [0, 0, 0, 0, 0]}, {"symbolName": "W", "weightPerReel": [0, 0, 0, 0, 0]}]}
  },
  "machine": {
    "freeSpinsShieldSymbol": "H", "bonusGameSymbol": "S", "wildSymbol": "W", "jackpotSymbol": "J",
    "singleWildMultiplierBonus": 1, "columnWildMultiplierBonus": 2, "largeWildMultiplierBonus": 5,
    "freeSpinsVariants": [
      {"weightsByShieldsColumnsAmount": [{"columnsAmount": 3, "weight": 1}, {"columnsAmount": 4, "weight": 1}, {"columnsAmount": 5, "weight": 1}],
       "freeSpinsAdded": 2},
      {"weightsByShieldsColumnsAmount": [{"columnsAmount": 3, "weight": 1}, {"columnsAmount": 4, "weight": 1}, {"columnsAmount": 5, "weight": 1}],
       "isFinishingSymbol": true, "freeSpinsAdded": 0}
    ]
  }
})";

class Controller final : public RovudoraDirOrezaderSlotController {
public:
    using RovudoraDirOrezaderSlotController::BonusGameSymbolsDraw;
    using RovudoraDirOrezaderSlotController::PlayRound;
    using RovudoraDirOrezaderSlotController::RovudoraDirOrezaderSlotController;
};

struct Rig : machinerules::ScriptedMachine<RovudoraDirOrezaderConfiguration, RovudoraDirOrezaderRoundResult> {
    Rig() : ScriptedMachine(RawJson::parse(TinyRovudoraDirOrezader)) {}
    const RovudoraDirOrezaderConfiguration& config() const {
        return static_cast<const RovudoraDirOrezaderConfiguration&>(*machine.config);
    }
    std::shared_ptr<const RovudoraDirOrezaderRoundResult> Round(const std::vector<std::string>& screen, std::int64_t freeSpins) {
        const SlotGrid grid = machinerules::Screen(config(), screen);
        return std::dynamic_pointer_cast<const RovudoraDirOrezaderRoundResult>(controller.PlayRound(100, 100, freeSpins, &grid));
    }
    platform::Random seeded{std::make_shared<platform::SeededRandomSource>(6)};
    std::unique_ptr<RandomSymbolsProvider> freeRounds = machine.MakeProvider("freeSpins", seeded);
    std::unique_ptr<RandomSymbolsProvider> shields = machine.MakeProvider("shields", seeded);
    Controller controller{Services(), freeRounds.get(), shields.get(), random};
};

const std::vector<std::string> Blank{"BBB", "BBB", "BBB", "BBB", "BBB"};

}  // namespace

// Would catch three jackpot symbols taken for a jackpot, a jackpot round's win multiplied, other rounds'
// wins left unmultiplied in the free spins, and a base round with a multiplier above 1.
TEST(RovudoraDirOrezaderRulesTest, TwoJackpotSymbolsAreAJackpotPaidUnmultiplied) {
    struct Case {
        const char* what;
        std::vector<std::string> screen;
        std::int64_t freeSpins;
        bool jackpot;
        std::int64_t coins;
    };
    // In the free round the wilds on reel 1 make the multiplier 1 + 3 + 2 (its column); A pays 100 on the
    // middle line.
    const Case cases[] = {
        {"two in a base round", {"JAB", "JAB", "BAB", "BBB", "BBB"}, 0, true, 1000 + 100},
        {"three in a base round", {"JAB", "JAB", "JAB", "BBB", "BBB"}, 0, false, 1000 + 100},
        {"two in a free round", {"JAB", "WWW", "JAB", "BBB", "BBB"}, 3, true, 1000 + 100},
        {"three in a free round", {"JAB", "WWW", "JAB", "JBB", "BBB"}, 3, false, (1000 + 100) * 6},
    };
    for (const auto& c : cases) {
        Rig rig;
        const auto round = rig.Round(c.screen, c.freeSpins);
        EXPECT_EQ(round->IsJackpot, c.jackpot) << c.what;
        EXPECT_EQ(round->WonCoins(), c.coins) << c.what;
        if (c.freeSpins == 0) {
            EXPECT_EQ(round->RoundMultiplier, 1) << c.what;
        }
    }
}

// Would catch a bought screen with another count of bonus symbols, two on one reel, or a tier past the
// three accepted.
TEST(RovudoraDirOrezaderRulesTest, ABoughtScreenHoldsTierPlusThreeBonusSymbolsOnTheirOwnReels) {
    Rig rig;
    rig.base.repeat = "AB";
    for (const auto& [tier, count] : {std::pair{BonusGameTier::TIER_1, 3}, {BonusGameTier::TIER_2, 4}, {BonusGameTier::TIER_3, 5}}) {
        // Each pick takes the first cell left, which a reel already holding one must not offer again.
        for (int i = 0; i < count; ++i) rig.script->QueueInt(0);
        rig.base.screenQueue.push_back(Blank);
        {
            const SlotGrid grid = rig.controller.BonusGameSymbolsDraw(tier);
            int total = 0;
            for (const auto& reel : grid) {
                int onReel = 0;
                for (const auto& cell : reel) onReel += cell.Symbol()->symbolName == "S" ? 1 : 0;
                EXPECT_LE(onReel, 1);
                total += onReel;
            }
            EXPECT_EQ(total, count);
        }
    }
    EXPECT_THROW((void)rig.controller.BonusGameSymbolsDraw(static_cast<BonusGameTier>(3)), std::out_of_range);
}

// Would catch premium reels counted by symbols rather than reels, a shield count other than reels ×
// rows, the shields' spins left out of the round's free spins, a stage on two reels, a list that does
// not end on one finishing shield, and a last shield that is not the first finishing variant.
TEST(RovudoraDirOrezaderRulesTest, TheShieldStageOpensOnThreePremiumReelsAndEndsOnAFinishingShield) {
    {
        Rig rig;
        // P, P, then F: two shields of 2 spins, then the finishing one.
        rig.script->QueueInts({1, 1, 2});
        const auto round = rig.Round({"SSB", "BSB", "BBS", "BBB", "BBB"}, 0);
        const auto* stage = round->BonusGameResult();
        ASSERT_NE(stage, nullptr);
        EXPECT_EQ(stage->ShieldsPartPremiumReels, (std::vector<std::int32_t>{0, 1, 2}));
        EXPECT_EQ(stage->ShieldsPartLockedReels, (std::vector<std::int32_t>{3, 4}));
        ASSERT_EQ(stage->FreeSpinsShieldResults.size(), 3u);
        EXPECT_TRUE(stage->FreeSpinsShieldResults.back().isFinishing);
        EXPECT_EQ(stage->FreeSpinsAdded, 4);
        EXPECT_EQ(round->WonFreeSpins(), 10 + 4);
        for (const auto& reel : stage->FreeSpinsShieldsSymbolsDraw)
            for (const auto& cell : reel) EXPECT_EQ(cell.Symbol()->symbolName, "H");
    }
    {
        Rig rig;
        const auto round = rig.Round({"SSS", "BBB", "BBB", "BBB", "BBB"}, 0);
        EXPECT_EQ(round->BonusGameResult(), nullptr) << "three bonus symbols on one reel open no stage";
    }
    // Nine shields that never draw the finishing one: the ninth is it, with no draw of its own.
    Rig rig;
    RovudoraDirOrezaderBonusGame game(rig.config(), *rig.shields, rig.random);
    for (int i = 0; i < 8; ++i) rig.script->QueueInt(1);
    std::vector<FreeSpinsShield> shields;
    game.PlayFreeSpinsShieldsRound(9, shields);
    ASSERT_EQ(shields.size(), 9u);
    EXPECT_EQ(shields[7].freeSpins, 2);
    EXPECT_TRUE(shields[8].isFinishing);
    EXPECT_EQ(rig.script->Remaining(), 0u);
    game.PlayFreeSpinsShieldsRound(1, shields);
    ASSERT_EQ(shields.size(), 1u);
    EXPECT_TRUE(shields[0].isFinishing);
}

// Would catch a wild on a sticky cell raising the multiplier again, a column or the large wild adding
// its bonus more than once, and a base round that keeps the last session's state.
TEST(RovudoraDirOrezaderRulesTest, StickyWildsColumnsAndTheLargeWildRaiseTheMultiplierOnceEach) {
    Rig rig;
    struct Step {
        std::vector<std::string> screen;
        std::int32_t multiplier;
        std::size_t newSticky;
    };
    const Step steps[] = {
        {{"BBB", "WBB", "BBB", "BBB", "BBB"}, 2, 1},
        {{"BBB", "WBB", "BBB", "BBB", "BBB"}, 2, 0},         // the same cell again
        {{"BBB", "BWW", "BBB", "BBB", "BBB"}, 2 + 2 + 2, 2}, // reel 1 full: its column
        {{"BBB", "BBB", "BBB", "BBB", "BBB"}, 6, 0},
        {{"BBB", "BBB", "WWW", "WWW", "BBB"}, 6 + 6 + 2 + 2 + 5, 6}, // both other columns, then the large wild
        {{"BBB", "BBB", "BBB", "BBB", "BBB"}, 21, 0},
    };
    for (std::size_t i = 0; i < std::size(steps); ++i) {
        const auto round = rig.Round(steps[i].screen, 5);
        EXPECT_EQ(round->RoundMultiplier, steps[i].multiplier) << i;
        EXPECT_EQ(round->StickyWildsPositions.size(), steps[i].newSticky) << i;
    }
    EXPECT_TRUE(rig.controller.BonusGame().LargeWildFilled());
    const auto base = rig.Round(Blank, 0);
    EXPECT_EQ(base->RoundMultiplier, 1);
    EXPECT_FALSE(rig.controller.BonusGame().LargeWildFilled());
    EXPECT_EQ(rig.controller.BonusGame().StickyWildsAmount(), 0);
}

// Would catch a jackpot value that is not the bet times the last payout over 100, or that is not 0 at
// a bet of 0.
TEST(RovudoraDirOrezaderRulesTest, TheJackpotValueFollowsTheBet) {
    Rig rig;
    for (const auto& [bet, value] : {std::pair<std::int64_t, std::int64_t>{0, 0}, {10, 100}, {100, 1000}, {5000, 50000}})
        EXPECT_EQ(RovudoraDirOrezaderSlotController::JackpotValueForBet(rig.config(), bet), value) << bet;
}

// Would catch files the machine cannot play being accepted and failing at a spin instead.
TEST(RovudoraDirOrezaderRulesTest, RefusesFilesItCannotPlayAtTheirFields) {
    using machinerules::BrokenFile;
    machinerules::ExpectRefusedAtTheirFields<RovudoraDirOrezaderConfiguration>(
        TinyRovudoraDirOrezader,
        {
            {"reelsSizes", [](RawJson& f) { f["reelsSizes"] = {4, 4, 4, 4, 4}; }},
            {"machine.bonusGameSymbol", [](RawJson& f) { f["symbols"][3]["payouts"] = "0,0,8,10"; }},
            {"machine.bonusGameSymbol", [](RawJson& f) { f["symbols"][3]["payoutType"] = "COINS"; }},
            {"machine.jackpotSymbol", [](RawJson& f) { f["symbols"][4]["payouts"] = "0,25050"; }},
            {"machine.freeSpinsVariants", [](RawJson& f) { f["machine"]["freeSpinsVariants"][1]["isFinishingSymbol"] = false; }},
            {"machine.freeSpinsVariants[1].freeSpinsAdded",
             [](RawJson& f) { f["machine"]["freeSpinsVariants"][1]["freeSpinsAdded"] = 3; }},
            {"machine.freeSpinsVariants", [](RawJson& f) {
                 for (auto& v : f["machine"]["freeSpinsVariants"]) v["weightsByShieldsColumnsAmount"][1]["weight"] = 0;
             }},
            {"symbolsProviders.freeSpins.symbolDrawWeights",
             [](RawJson& f) { f["symbolsProviders"]["freeSpins"]["symbolDrawWeights"][5]["weightPerReel"] = {0, 1, 1, 1, 1}; }},
            {"symbolsProviders.shields", [](RawJson& f) { f["symbolsProviders"].erase("shields"); }},
        });
}

// Would catch the session counts taken at another round than the one with one free spin left, a
// retrigger's counts taken once only, and jackpots left uncounted.
TEST(RovudoraDirOrezaderStatisticsTest, CountsTheSessionAtEachRoundWithOneFreeSpinLeft) {
    Rig rig;
    RovudoraDirOrezaderSimulationData data;
    const auto add = [&](const std::vector<std::string>& screen, std::int64_t freeSpins) {
        const auto round = rig.Round(screen, freeSpins);
        data.AddRoundResult(rig.controller, *round, freeSpins, freeSpins > 0);
    };
    rig.script->QueueInts({2});  // the first shield finishes
    add({"SBB", "SBB", "SBB", "BBB", "BBB"}, 0);
    add({"BBB", "WBB", "BBB", "BBB", "BBB"}, 2);
    // The round with one free spin left retriggers: counted now and at the new chain's last round.
    add({"SBB", "BWS", "SBB", "BBB", "BBB"}, 1);
    add({"BBB", "BBB", "BBW", "BBB", "BBB"}, 2);
    add({"JBB", "BBB", "JBB", "BBB", "BBB"}, 1);
    EXPECT_EQ(data.ShieldFreeSpins().Count, 2);
    EXPECT_EQ(data.StickyWilds().Count, 2);
    EXPECT_EQ(data.StickyWilds().TotalValue, 2 + 3);
    EXPECT_EQ(data.WildColumns(), (std::array<std::int64_t, 3>{0, 0, 0}));
    EXPECT_EQ(data.JackpotHits(), 1);
    const auto groups = data.GetAdditionalStatGroups();
    ASSERT_EQ(groups.size(), 4u);
    EXPECT_EQ(groups[3].Entries()[4].Title, "Large 3x3 wild created");
}
