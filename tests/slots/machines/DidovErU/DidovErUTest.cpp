// DidovErU's rules: a scatter hit opens the wheel in the round and its bet multipliers pay that many
// bets, once or, in multi-spin mode, once per bonus symbol; the first scatter hit's count sets the
// spins; free-spin rounds open the wheel like paid ones; a wheel that fails or a win that overflows
// fails the round before the spin is charged; and the statistics report the games and add up across
// workers and saved runs.
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "../common/MachineRulesFixture.h"
#include "slots/cascade/ScriptedSymbolsProvider.h"
#include "slots/machines/DidovErU/DidovErUSimulatedMachine.h"
#include "slots/machines/DidovErU/DidovErUSimulationData.h"
#include "slots/machines/DidovErU/DidovErUSlotController.h"

using namespace game;
using RawJson = nlohmann::json;

namespace {

// Three reels of three rows, one line through the middle: A A A pays 50 % of the bet, B nothing; S
// and T are bonus scatters from three anywhere, F wins 2 free spins from three. The wheel's segments
// 0 to 3 pay 5, 10, 0 and 2 bets, the others 1; every weight is 1, so a draw of k hits segment k - 1.
RawJson TinyFile(bool multiSpins) {
    auto file = RawJson::parse(R"({
      "slotData": {"id": 81, "name": "Tiny Wheel", "scene": "TinyWheel"},
      "reelsSizes": [3, 3, 3],
      "symbols": [
        {"symbolName": "A", "payouts": "0,0,50"},
        {"symbolName": "B", "payouts": "0,0,0"},
        {"symbolName": "S", "payouts": "0,0,1", "matchType": "SCATTER", "payoutType": "CUSTOM"},
        {"symbolName": "T", "payouts": "0,0,1", "matchType": "SCATTER", "payoutType": "CUSTOM"},
        {"symbolName": "F", "payouts": "0,0,2", "matchType": "SCATTER", "payoutType": "FREE_SPINS"}
      ],
      "lines": [[1, 1, 1]],
      "hitChecker": "NormalLineHitChecker",
      "symbolsProviders": {"base": {"symbolDrawWeights": [{"symbolName": "A", "weightPerReel": [1, 1, 1]},
        {"symbolName": "B", "weightPerReel": [1, 1, 1]}, {"symbolName": "F", "weightPerReel": [0, 0, 0]},
        {"symbolName": "S", "weightPerReel": [0, 0, 0]}, {"symbolName": "T", "weightPerReel": [0, 0, 0]}]}}
    })");
    RawJson segments = RawJson::array();
    const int values[] = {5, 10, 0, 2};
    for (int i = 0; i < 16; ++i)
        segments.push_back({{"weight", 1},
                            {"rewardComponents", {{{"rewardType", "BET_MULTIPLIER"}, {"rewardValue", i < 4 ? values[i] : 1}}}}});
    file["machine"] = {{"bonusGame", {{"multiSpinsSupported", multiSpins}, {"wheelSegments", segments}}}};
    return file;
}

struct Machine {
    explicit Machine(const RawJson& file) : machine(machinerules::Load<DidovErUConfiguration>(file.dump())) {}
    KVSlotController::Services Services() { return machinerules::ServicesOf(machine, global, base, *checker); }
    static const DidovErURoundResult& At(const SlotFullResult& full, std::size_t i) {
        return dynamic_cast<const DidovErURoundResult&>(*full.RoundResult.at(i));
    }

    SlotMachineData machine;
    GlobalSlotsData global;
    slotstest::ScriptedSymbolsProvider base{*machine.config};
    std::unique_ptr<KVSlotLineHitChecker> checker = machine.MakeHitChecker();
    std::shared_ptr<platform::ScriptedRandomSource> script = std::make_shared<platform::ScriptedRandomSource>();
    platform::Random random{script};
};

}  // namespace

TEST(DidovErUTest, NoScatterHitPaysTheBaseCoinsWithoutAGame) {
    Machine m(TinyFile(true));
    DidovErUSlotController controller(m.Services(), m.random);
    m.base.screenQueue = {{"BAB", "BAS", "SAB"}};  // two S: no hit
    const auto full = controller.SimulateFullRound(200, 200, false, nullptr);
    const auto& round = Machine::At(full, 0);
    EXPECT_FALSE(round.HasBonusGameResult());
    EXPECT_EQ(round.BonusGameResult(), nullptr);
    EXPECT_EQ(round.WheelMultiplierResult(), 0);
    EXPECT_EQ(full.WonCoins, 100);
    EXPECT_EQ(m.script->Remaining(), 0u);
}

// Would catch the wheel's bets paid per game instead of per spin, spins that ignore the mode, and a
// bet multiple divided by 100 like a payout.
TEST(DidovErUTest, FourBonusSymbolsPayBasePlus17BetsInMultiSpinModeAnd5Without) {
    for (const bool multi : {true, false}) {
        Machine m(TinyFile(multi));
        DidovErUSlotController controller(m.Services(), m.random);
        m.base.screenQueue = {{"SAS", "SAS", "BAB"}};  // four S, A A A on the line: 100 coins
        m.script->QueueInts(multi ? std::initializer_list<std::int64_t>{1, 2, 3, 4} : std::initializer_list<std::int64_t>{1});
        const auto full = controller.SimulateFullRound(200, 200, false, nullptr);
        const auto& round = Machine::At(full, 0);
        ASSERT_NE(round.BonusGameResult(), nullptr);
        EXPECT_EQ(round.BonusGameResult()->WheelSpins().size(), multi ? 4u : 1u);
        EXPECT_EQ(round.WheelMultiplierResult(), multi ? 17 : 5);
        EXPECT_EQ(full.WonCoins, 100 + (multi ? 17 : 5) * 200) << multi;
        EXPECT_EQ(m.script->Remaining(), 0u);
    }
}

// Would catch the spins taken from the longest or the last hit, or one hit kept of two.
TEST(DidovErUTest, OfTwoScatterHitsTheFirstsCountSetsTheSpins) {
    Machine m(TinyFile(true));
    DidovErUSlotController controller(m.Services(), m.random);
    m.base.screenQueue = {{"SBT", "SBT", "SBT"}};  // three S, three T
    m.script->QueueInts({5, 5, 5});
    const auto full = controller.SimulateFullRound(100, 100, false, nullptr);
    const auto& round = Machine::At(full, 0);
    ASSERT_EQ(round.ScatterHitResults.size(), 2u);
    EXPECT_EQ(round.BonusGameResult()->WheelSpins().front().SpinsLeft + 1,
              static_cast<std::int64_t>(round.ScatterHitResults.front().HitSymbols.size()));
    EXPECT_EQ(round.WheelMultiplierResult(), 3);
}

// A free-spin scatter pays its spins and opens the wheel too; a free-spin round is played like a
// paid one.
TEST(DidovErUTest, AFreeSpinRoundOpensTheWheelLikeAPaidOne) {
    Machine m(TinyFile(false));
    DidovErUSlotController controller(m.Services(), m.random);
    m.base.screenQueue = {{"FBF", "BFB", "BBB"}, {"SBS", "BSB", "BBB"}, {"BBB", "BBB", "BBB"}};
    m.script->QueueInts({1, 2});  // 5 bets in the paid round, 10 in the first free spin
    const auto full = controller.SimulateFullRound(100, 100, false, nullptr);
    ASSERT_EQ(full.RoundResult.size(), 3u);
    EXPECT_EQ(Machine::At(full, 0).WonFreeSpins(), 2);
    EXPECT_EQ(Machine::At(full, 0).WheelMultiplierResult(), 5);
    EXPECT_EQ(Machine::At(full, 1).WheelMultiplierResult(), 10);
    EXPECT_FALSE(Machine::At(full, 2).HasBonusGameResult());
    EXPECT_EQ(full.WonCoins, 1500);
}

// A failing wheel or an overflowing win must throw out of the round (the board then starts no spin
// and charges nothing), not wrap or pay a partial game.
TEST(DidovErUTest, AWheelThatCannotEndAndAWinThatWouldWrapFailTheRound) {
    Machine m(TinyFile(true));
    std::vector<WheelSegment> respins(16);
    for (auto& segment : respins) {
        segment.weight = 1;
        segment.rewardComponents = {WheelSegment::RewardComponent(WheelSegment::Reward::RESPIN, 1)};
    }
    const DidovErUBonusGameController endless(true, respins);
    platform::Random seeded(std::make_shared<platform::SeededRandomSource>(9));
    DidovErUSlotController looping(m.Services(), seeded, &endless);
    m.base.screenQueue = {{"SBS", "BSB", "BBB"}};
    EXPECT_THROW(looping.SimulateFullRound(100, 100, false, nullptr), std::logic_error);

    auto file = TinyFile(false);
    file["machine"]["bonusGame"]["wheelSegments"][0]["rewardComponents"][0]["rewardValue"] = 4'000'000'000'000'000'000;
    Machine big(file);
    DidovErUSlotController controller(big.Services(), big.random);
    big.base.screenQueue = {{"SBS", "BSB", "BBB"}};
    big.script->QueueInt(1);
    EXPECT_THROW(controller.SimulateFullRound(100, 100, false, nullptr), std::overflow_error);
}

// Would catch games or reward counts missing from the report, the order of its entries, or figures
// lost in a merge or a save.
TEST(DidovErUSimulationTest, TheShippedMachineReportsItsWheelAndTheFiguresMergeAndSave) {
    const platform::Resources data(KV_DATA_DIR);
    auto first = MakeDidovErUSimulatedMachine(data, "slots/didoveru.json", 3);
    auto second = MakeDidovErUSimulatedMachine(data, "slots/didoveru.json", 4);
    machinerules::PlaySpins(first, 20'000);
    machinerules::PlaySpins(second, 20'000);
    auto& a = dynamic_cast<DidovErUSimulationData&>(*first.data);
    const auto& b = dynamic_cast<const DidovErUSimulationData&>(*second.data);
    ASSERT_GT(a.BonusGames(), 0);
    EXPECT_EQ(a.WheelSpinsStats().Count, a.BonusGames());
    EXPECT_GE(a.InitialWheelSpinsStats().Min, 3);  // three bonus symbols open the wheel
    EXPECT_GE(a.BonusWheelSpins(), a.InitialWheelSpinsStats().TotalValue);
    const auto games = a.BonusGames() + b.BonusGames();
    const auto spins = a.BonusWheelSpins() + b.BonusWheelSpins();
    a.Merge(b);
    EXPECT_EQ(a.BonusGames(), games);

    nlohmann::json saved;
    a.SaveCounters(saved);
    DidovErUSimulationData loaded;
    loaded.LoadCounters(saved);
    EXPECT_EQ(loaded.BonusWheelSpins(), spins);
    std::int64_t counted = 0;
    for (const auto& entry : loaded.BonusGameResults()) counted += entry.count;
    std::int64_t components = 0;
    for (const auto& entry : a.BonusGameResults()) components += entry.count;
    EXPECT_EQ(counted, components);
    const auto groups = loaded.GetAdditionalStatGroups();
    ASSERT_EQ(groups.size(), 2u);
    EXPECT_EQ(groups[0].GroupName, "Bonus Game");
    ASSERT_EQ(groups[0].Entries().size(), 4u);
    EXPECT_EQ(groups[0].Entries()[0].Title, "Bonus hits");
    EXPECT_EQ(groups[0].Entries()[3].Title, "Initial wheel spins");
    EXPECT_EQ(groups[1].GroupName, "Wheel Spin Results");
    // The shipped wheel's most frequent reward is "Bet x2" (three segments, weight 10 + 10 + 10, one
    // more with a respin).
    EXPECT_EQ(groups[1].Entries().at(0).Title, "Bet x2");
}

TEST(DidovErUSimulationTest, SharesShowUpToTwoDecimalsAndTiesKeepTheOrderFirstSeen) {
    Machine m(TinyFile(false));
    DidovErUSlotController controller(m.Services(), m.random);
    DidovErUSimulationData data;
    m.base.screenQueue = {{"SBS", "BSB", "BBB"}, {"SBS", "BSB", "BBB"}, {"BBB", "BBB", "BBB"}};
    m.script->QueueInts({5, 1});
    for (int i = 0; i < 3; ++i) {
        const auto full = controller.SimulateFullRound(100, 100, false, nullptr);
        data.AddRoundResult(controller, *full.RoundResult[0], 0, false);
    }
    const auto groups = data.GetAdditionalStatGroups();
    EXPECT_EQ(groups[0].Entries()[0].Value, "2 (66.67 %)");
    ASSERT_EQ(groups[1].Entries().size(), 2u);
    EXPECT_EQ(groups[1].Entries()[0].Title, "Bet x1");
    EXPECT_EQ(groups[1].Entries()[0].Value, "1 (50.0 %)");
    EXPECT_EQ(groups[1].Entries()[1].Title, "Bet x5");
}
