// Vaultix's rules: three, four and five or more CUSTOM scatters open the three tiers of the case
// bonus; a TIER_3 bonus pays its coins beside the round's ordinary wins and multiplies the ordinary
// wins of the free-spin rounds after it, until a later bonus replaces the multiplier; the next paid
// spin starts at × 1; a bought screen holds one bonus symbol per row and no wild; the loader refuses
// files the machine cannot play; an overflowing win fails the round; and the statistics report the
// tiers and add up across workers.
#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <set>
#include <stdexcept>

#include "../common/MachineRulesFixture.h"
#include "slots/machines/Vaultix/VaultixSimulatedMachine.h"
#include "slots/machines/Vaultix/VaultixSimulationData.h"
#include "slots/machines/Vaultix/VaultixSlotController.h"

using namespace game;
using RawJson = nlohmann::json;

namespace {

// Five reels of five rows, one line along the top row: A A A pays 50 % of the bet, B nothing, W the
// wild, S the bonus scatter, F a free-spin scatter (two spins for three). Every reward weighs 1, so a
// draw of 1 takes a list's first entry: 50 bets, 10 free spins, × 3.
RawJson TinyFile() {
    return RawJson::parse(R"({
      "slotData": {"id": 87, "name": "Tiny Vaultix", "scene": "TinyVaultix"},
      "reelsSizes": [5, 5, 5, 5, 5],
      "symbols": [
        {"symbolName": "A", "payouts": "0,0,50,50,50"},
        {"symbolName": "B", "payouts": "0,0,0,0,0"},
        {"symbolName": "W", "payouts": "0,0,0,0,0", "matchType": "WILD"},
        {"symbolName": "S", "payouts": "0,0,1,1,1", "matchType": "SCATTER", "payoutType": "CUSTOM"},
        {"symbolName": "F", "payouts": "0,0,2", "matchType": "SCATTER", "payoutType": "FREE_SPINS"}
      ],
      "bonusGamePurchaseAvailable": true,
      "bonusGamePurchasePackages": [{"tier": "TIER_1", "betMultiplier": 20}, {"tier": "TIER_2", "betMultiplier": 30},
                                    {"tier": "TIER_3", "betMultiplier": 40}],
      "lines": [[0, 0, 0, 0, 0]],
      "hitChecker": "NormalLineHitChecker",
      "symbolsProviders": {
        "base": {"symbolDrawWeights": [{"symbolName": "A", "weightPerReel": [1, 1, 1, 1, 1]},
          {"symbolName": "B", "weightPerReel": [1, 1, 1, 1, 1]}, {"symbolName": "F", "weightPerReel": [0, 0, 0, 0, 0]},
          {"symbolName": "S", "weightPerReel": [1, 1, 1, 1, 1]}, {"symbolName": "W", "weightPerReel": [0, 1, 1, 1, 1]}]},
        "freeSpins": {"symbolDrawWeights": [{"symbolName": "A", "weightPerReel": [1, 1, 1, 1, 1]},
          {"symbolName": "B", "weightPerReel": [1, 1, 1, 1, 1]}, {"symbolName": "F", "weightPerReel": [0, 0, 0, 0, 0]},
          {"symbolName": "S", "weightPerReel": [0, 0, 0, 0, 0]}, {"symbolName": "W", "weightPerReel": [0, 0, 0, 0, 0]}]}},
      "machine": {"bonusGameSymbol": "S", "wildSymbol": "W",
        "multiplierRewards": [{"value": 50, "screenColor": "YELLOW"}, {"value": 20}],
        "freeSpinRewards": [{"value": 10, "screenColor": "BLUE"}, {"value": 5}],
        "freeSpinMultiplierRewards": [{"value": 3, "screenColor": "PINK"}, {"value": 2}]}
    })");
}

using Machine = machinerules::ScriptedMachine<VaultixConfiguration, VaultixRoundResult>;

// The scripted base draw for paid rounds and a second one for free-spin rounds.
struct Rig : Machine {
    Rig() : Machine(TinyFile()) {}
    slotstest::ScriptedSymbolsProvider free{*machine.config};
    VaultixSlotController controller{Services(), &free, random};
};

const std::vector<std::string> kWin = {"ABBBB", "ABBBB", "ABBBB", "BBBBB", "BBBBB"};  // 50 coins at bet 100
const std::vector<std::string> kNothing = {"BBBBB", "BBBBB", "BBBBB", "BBBBB", "BBBBB"};

std::vector<std::string> WithScatters(std::vector<std::string> screen, int scatters, char symbol = 'S') {
    for (auto& reel : screen)
        for (std::size_t row = 1; row < reel.size() && scatters > 0; ++row)
            if (reel[row] == 'B') reel[row] = symbol, --scatters;
    return screen;
}

}  // namespace

// Would catch a tier decided by another count (or by a scatter that is not CUSTOM), a tier's case
// missing or one drawn that it does not open.
TEST(VaultixTest, TheBonusScattersCountDecidesTheTierAndItsCases) {
    struct Case {
        int scatters;
        std::optional<BonusGameTier> tier;
        std::initializer_list<std::int64_t> draws;
        std::int64_t freeSpins;
        std::int32_t multiplier;
    };
    const Case cases[] = {
        {2, std::nullopt, {}, 0, 1},
        {3, BonusGameTier::TIER_1, {1}, 0, 1},
        {4, BonusGameTier::TIER_2, {1, 2}, 5, 1},
        {6, BonusGameTier::TIER_3, {2, 1, 2}, 10, 2},
    };
    for (const auto& c : cases) {
        Rig m;
        m.base.screenQueue = {WithScatters(kNothing, c.scatters)};
        m.script->QueueInts(c.draws);
        const auto round = m.controller.PlayRound(100, 100, 0, nullptr);
        const auto& result = dynamic_cast<const VaultixRoundResult&>(*round);
        ASSERT_EQ(result.BonusGameResult.has_value(), c.tier.has_value()) << c.scatters;
        EXPECT_EQ(m.script->Remaining(), 0u) << c.scatters << " scatters drew another number of cases";
        if (!c.tier) continue;
        EXPECT_EQ(result.BonusGameResult->BonusGameTier(), *c.tier);
        EXPECT_EQ(result.BonusGameResult->FreeSpinsReward(), c.freeSpins);
        EXPECT_EQ(result.BonusGameResult->FreeSpinsMultiplier(), c.multiplier);
        EXPECT_EQ(result.WonFreeSpins(), c.freeSpins);
    }
    Rig m;  // three free-spin scatters open nothing but their spins
    m.base.screenQueue = {WithScatters(kNothing, 3, 'F')};
    const auto& round = dynamic_cast<const VaultixRoundResult&>(*m.controller.PlayRound(100, 100, 0, nullptr));
    EXPECT_FALSE(round.BonusGameResult);
    EXPECT_EQ(round.WonFreeSpins(), 2);
}

// Would catch the bonus coins multiplied or left out, the multiplier applied to the round that drew
// it or kept over a later bonus's, free-spin rounds drawn from the base weights, or a multiplier
// carried into the next paid spin.
TEST(VaultixTest, ATier3BonusMultipliesTheFollowingFreeRoundsUntilALaterBonusReplacesIt) {
    Rig m;
    // 50 coins, 10 free spins and × 3, plus two spins of the free-spin scatters.
    m.base.screenQueue = {WithScatters(WithScatters(kWin, 5), 3, 'F')};
    m.free.screenQueue = {kWin, WithScatters(kWin, 3)};
    for (int i = 0; i < 10; ++i) m.free.screenQueue.push_back(kWin);
    m.script->QueueInts({1, 1, 1, 1});
    const auto full = m.controller.SimulateFullRound(100, 100, false, nullptr);
    ASSERT_EQ(full.RoundResult.size(), 13u);
    EXPECT_EQ(Machine::At(full, 0).WonCoins(), 50 + 5000);
    EXPECT_EQ(Machine::At(full, 0).WonFreeSpins(), 12);
    EXPECT_EQ(Machine::At(full, 0).RoundRewardMultiplier, 1);
    EXPECT_EQ(Machine::At(full, 1).WonCoins(), 150);
    EXPECT_EQ(Machine::At(full, 2).RoundRewardMultiplier, 3) << "the round opening a TIER_1 keeps the old multiplier";
    EXPECT_EQ(Machine::At(full, 2).WonCoins(), 150 + 5000) << "bonus coins are never multiplied";
    for (std::size_t i = 3; i < full.RoundResult.size(); ++i) EXPECT_EQ(Machine::At(full, i).RoundRewardMultiplier, 1) << i;
    EXPECT_EQ(full.WonCoins, 5050 + 150 + 5150 + 10 * 50);
    EXPECT_TRUE(m.free.screenQueue.empty());

    // Free spins won by free-spin scatters alone run at × 1.
    m.base.screenQueue = {WithScatters(kWin, 3, 'F')};
    m.free.screenQueue = {kWin, kWin};
    const auto next = m.controller.SimulateFullRound(100, 100, false, nullptr);
    ASSERT_EQ(next.RoundResult.size(), 3u);
    EXPECT_EQ(next.WonCoins, 150);
}

// Would catch a bought screen with a bonus symbol on a repeated row or cell, too few or too many of
// them, a wild or a stray bonus symbol drawn around them, or a tier outside the three accepted.
TEST(VaultixTest, ABoughtScreenHoldsOneBonusSymbolPerRowAndNoWild) {
    machinerules::Rig<VaultixConfiguration> rig(TinyFile().dump());
    VaultixSlotController controller(rig.Services(), rig.freeSpins.get(), rig.random);
    for (const auto tier : {BonusGameTier::TIER_1, BonusGameTier::TIER_2, BonusGameTier::TIER_3})
        for (int draw = 0; draw < 50; ++draw) {
            const auto grid = controller.BonusGameSymbolsDraw(tier);
            std::multiset<std::size_t> rows;
            for (const auto& reel : grid)
                for (std::size_t row = 0; row < reel.size(); ++row) {
                    ASSERT_NE(reel[row].Symbol()->symbolName, "W");
                    if (reel[row].Symbol()->symbolName == "S") rows.insert(row);
                }
            ASSERT_EQ(rows.size(), static_cast<std::size_t>(tier) + 3);
            ASSERT_EQ(std::set<std::size_t>(rows.begin(), rows.end()).size(), rows.size());
            if (tier == BonusGameTier::TIER_3) {
                EXPECT_EQ(rows, (std::multiset<std::size_t>{0, 1, 2, 3, 4}));
            }
        }
    try {
        (void)controller.BonusGameSymbolsDraw(static_cast<BonusGameTier>(3));
        ADD_FAILURE() << "drew a screen for a fourth tier";
    } catch (const std::out_of_range& error) {
        EXPECT_NE(std::string(error.what()).find("bonusGameTier"), std::string::npos) << error.what();
    }
}

TEST(VaultixTest, AWinThatWouldWrapFailsTheRound) {
    auto file = TinyFile();
    file["machine"]["multiplierRewards"][0]["value"] = 400000000000000000LL;
    Machine m(file);
    slotstest::ScriptedSymbolsProvider free{*m.machine.config};
    VaultixSlotController controller(m.Services(), &free, m.random);
    m.base.screenQueue = {WithScatters(kNothing, 3)};
    m.script->QueueInts({1});
    EXPECT_THROW(controller.SimulateFullRound(100, 100, false, nullptr), std::overflow_error);
}

// Each refused file would fail a spin (nothing to draw, no bought screen, a bought tier that opens
// nothing), pay a negative or wrapped win, or sell a tier twice.
TEST(VaultixFileTest, FilesTheMachineCannotPlayAreRefusedAtLoad) {
    machinerules::ExpectRefusedAtTheirFields<VaultixConfiguration>(
        TinyFile().dump(),
        {
            {"machine.multiplierRewards", [](RawJson& j) { j["machine"]["multiplierRewards"] = RawJson::array(); }},
            {"machine.freeSpinRewards[1].value", [](RawJson& j) { j["machine"]["freeSpinRewards"][1]["value"] = 10; }},
            {"machine.freeSpinMultiplierRewards",
             [](RawJson& j) { for (auto& e : j["machine"]["freeSpinMultiplierRewards"]) e["weight"] = 0; }},
            {"machine.freeSpinMultiplierRewards[0].value", [](RawJson& j) { j["machine"]["freeSpinMultiplierRewards"][0]["value"] = 0; }},
            {"machine.freeSpinMultiplierRewards[1].value",
             [](RawJson& j) { j["machine"]["freeSpinMultiplierRewards"][1]["value"] = 2147483648LL; }},
            {"machine.multiplierRewards[0].value", [](RawJson& j) { j["machine"]["multiplierRewards"][0]["value"] = -1; }},
            {"machine.bonusGameSymbol", [](RawJson& j) { j["machine"]["bonusGameSymbol"] = "F"; }},
            {"machine.wildSymbol", [](RawJson& j) { j["machine"].erase("wildSymbol"); }},
            {"machine.wildSymbol", [](RawJson& j) { j["machine"]["wildSymbol"] = "A"; }},
            {"reelsSizes", [](RawJson& j) { j["reelsSizes"] = {5, 5, 4, 5, 5}; }},
            {"symbolsProviders.freeSpins", [](RawJson& j) { j["symbolsProviders"].erase("freeSpins"); }},
            {"machine.partnerHomePage", [](RawJson& j) { j["machine"]["partnerHomePage"] = "file:///etc/passwd"; }},
            {"bonusGamePurchasePackages[2].tier", [](RawJson& j) { j["bonusGamePurchasePackages"][2]["tier"] = "TIER_1"; }},
            {"bonusGamePurchasePackages", [](RawJson& j) { j["bonusGamePurchasePackages"] = RawJson::array(); }},
            {"machine.bonusGameSymbol", [](RawJson& j) { j["symbols"][3]["payouts"] = "0,0,1,0,1"; }},
        });
    // Without bonus purchase the packages and the bonus symbol's longer payouts are not needed.
    auto plain = TinyFile();
    plain["bonusGamePurchaseAvailable"] = false;
    plain["bonusGamePurchasePackages"] = RawJson::array();
    plain["symbols"][3]["payouts"] = "0,0,1";
    EXPECT_NO_THROW(machinerules::Load<VaultixConfiguration>(plain.dump()));
}

// Would catch a tier's runs missing from the report or lost in a merge or a save.
TEST(VaultixSimulationTest, TheShippedMachineReportsItsTiersAndTheyMergeAndSave) {
    const platform::Resources data(KV_DATA_DIR);
    auto first = MakeVaultixSimulatedMachine(data, "slots/vaultix.json", 3);
    auto second = MakeVaultixSimulatedMachine(data, "slots/vaultix.json", 4);
    machinerules::PlaySpins(first, 20'000);
    machinerules::PlaySpins(second, 20'000);
    auto& a = dynamic_cast<VaultixSimulationData&>(*first.data);
    const auto& b = dynamic_cast<const VaultixSimulationData&>(*second.data);
    ASSERT_GT(a.Stats(BonusGameTier::TIER_1).Hits(), 0);
    const auto hits = a.Stats(BonusGameTier::TIER_1).Hits() + b.Stats(BonusGameTier::TIER_1).Hits();
    a.Merge(b);
    nlohmann::json saved;
    a.SaveCounters(saved);
    VaultixSimulationData loaded;
    loaded.LoadCounters(saved);
    EXPECT_EQ(loaded.Stats(BonusGameTier::TIER_1).Hits(), hits);
    EXPECT_GE(loaded.Stats(BonusGameTier::TIER_1).returns.Min, 5.0) << "a TIER_1 run pays at least its smallest coin case";
    const auto groups = loaded.GetAdditionalStatGroups();
    ASSERT_EQ(groups.size(), 3u);
    const char* names[] = {"TIER_1", "TIER_2", "TIER_3"};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(groups[i].GroupName, names[i]);
        ASSERT_EQ(groups[i].Entries().size(), 2u);
        EXPECT_EQ(groups[i].Entries()[0].Title, "Hits");
        EXPECT_EQ(groups[i].Entries()[1].Title, "Open WR");
        EXPECT_EQ(groups[i].Entries()[1].Value.rfind("Avg.: ", 0), 0u) << groups[i].Entries()[1].Value;
    }
}
