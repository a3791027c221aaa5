// Ruvudevuv's rules: bonus symbols below the trigger start nothing; a bonus game's respins end after
// three without premium symbols unless the third is forced by a minimum; caps hold the counts while
// every drawn symbol is kept, and a kind at its cap comes only in a forced respin; a chance of 0 never
// draws; the final spins place the collected wilds and pay each coin line truncated before the
// multiplier; a round pays its base wins and the bonus coins as one sum, and an overflow fails it; a
// bought screen of any tier holds exactly three bonus symbols off the first and the last reel; the
// curves are sampled at whole numbers; files the game cannot play are refused at load; and the
// statistics report their group and add up across merges and saves.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <limits>
#include <stdexcept>

#include "../common/MachineRulesFixture.h"
#include "slots/cascade/ScriptedSymbolsProvider.h"
#include "slots/machines/Ruvudevuv/RuvudevuvSimulatedMachine.h"
#include "slots/machines/Ruvudevuv/RuvudevuvSimulationData.h"
#include "slots/machines/Ruvudevuv/RuvudevuvSlotController.h"

using namespace game;
using RawJson = nlohmann::json;

namespace {

// Five reels of three rows, one line through the middle row: W the base wild, A pays 150 % for three
// or more, B nothing, S the bonus scatter (one bonus game for three), X and M the respins' wild and
// multiplier symbols, F the filler. Each kind's chance is 0.5 and at most 2 of it come in a respin;
// at least 1 wild and a multiplier of 2 before the respins may end, caps 3 and 4.
const char* const TinyRuvudevuv = R"({
  "slotData": {"id": 84, "name": "Tiny Ruvudevuv", "scene": "TinyRuvudevuv"},
  "reelsSizes": [3, 3, 3, 3, 3],
  "symbols": [
    {"symbolName": "W", "payouts": "0,0,0,0,0", "matchType": "WILD"},
    {"symbolName": "A", "payouts": "0,0,150,150,150"},
    {"symbolName": "B", "payouts": "0,0,0,0,0"},
    {"symbolName": "S", "payouts": "0,0,1,1,1", "matchType": "SCATTER", "payoutType": "BONUS_GAME"},
    {"symbolName": "X", "payouts": "0,0,0,0,0", "isPremiumSymbol": true},
    {"symbolName": "M", "payouts": "0,0,0,0,0", "isPremiumSymbol": true},
    {"symbolName": "F", "payouts": "0,0,0,0,0"}
  ],
  "bonusGamePurchaseAvailable": true,
  "bonusGamePurchasePackages": [{"tier": "TIER_1", "betMultiplier": 50}, {"tier": "TIER_2", "betMultiplier": 80},
                                {"tier": "TIER_3", "betMultiplier": 120}],
  "lines": [[1, 1, 1, 1, 1]],
  "hitChecker": "NormalLineHitChecker",
  "symbolsProviders": {
    "base": {"symbolDrawWeights": [{"symbolName": "A", "weightPerReel": [1, 1, 1, 1, 1]}, {"symbolName": "B", "weightPerReel": [1, 1, 1, 1, 1]},
      {"symbolName": "F", "weightPerReel": [0, 0, 0, 0, 0]}, {"symbolName": "M", "weightPerReel": [0, 0, 0, 0, 0]},
      {"symbolName": "S", "weightPerReel": [5, 5, 5, 5, 5]}, {"symbolName": "W", "weightPerReel": [0, 0, 0, 0, 0]},
      {"symbolName": "X", "weightPerReel": [0, 0, 0, 0, 0]}]},
    "bonusGame": {"symbolDrawWeights": [{"symbolName": "A", "weightPerReel": [0, 0, 0, 0, 0]}, {"symbolName": "B", "weightPerReel": [0, 0, 0, 0, 0]},
      {"symbolName": "F", "weightPerReel": [1, 1, 1, 1, 1]}, {"symbolName": "M", "weightPerReel": [1, 1, 1, 1, 1]},
      {"symbolName": "S", "weightPerReel": [0, 0, 0, 0, 0]}, {"symbolName": "W", "weightPerReel": [0, 0, 0, 0, 0]},
      {"symbolName": "X", "weightPerReel": [1, 1, 1, 1, 1]}]},
    "finalRounds": {"symbolDrawWeights": [{"symbolName": "A", "weightPerReel": [1, 1, 1, 1, 1]}, {"symbolName": "B", "weightPerReel": [1, 1, 1, 1, 1]},
      {"symbolName": "F", "weightPerReel": [0, 0, 0, 0, 0]}, {"symbolName": "M", "weightPerReel": [0, 0, 0, 0, 0]},
      {"symbolName": "S", "weightPerReel": [0, 0, 0, 0, 0]}, {"symbolName": "W", "weightPerReel": [0, 0, 0, 0, 0]},
      {"symbolName": "X", "weightPerReel": [0, 0, 0, 0, 0]}]}
  },
  "machine": {
    "standardGameWildSymbol": "W",
    "bonusGameSymbol": "S",
    "bonusGameWildSymbol": "X",
    "bonusGameMinimumWildsCount": 1,
    "bonusGameMaxWildsCount": 3,
    "wildSymbolDropChance": {"keys": [{"time": 0, "value": 0.5}]},
    "maxWildSymbolsCountInRound": {"keys": [{"time": 0, "value": 2}]},
    "bonusGameMultiplierSymbol": "M",
    "bonusGameMinimumMultiplierValue": 2,
    "bonusGameMaxMultiplierValue": 4,
    "multiplierSymbolDropChance": {"keys": [{"time": 0, "value": 0.5}]},
    "maxMultipliersCountInDraw": {"keys": [{"time": 0, "value": 2}]},
    "bonusGameNonWinningSymbols": ["F"]
  }
})";

class Controller final : public RuvudevuvSlotController {
public:
    using RuvudevuvSlotController::BonusGameSymbolsDraw;
    using RuvudevuvSlotController::RuvudevuvSlotController;
};

const std::vector<std::string> BonusScreen{"BBB", "ASB", "ASB", "ASB", "BBB"};
const std::vector<std::string> BlankScreen{"BBB", "BBB", "BBB", "BBB", "BBB"};

struct Rig {
    explicit Rig(const std::string& text = TinyRuvudevuv) : machine(machinerules::Load<RuvudevuvConfiguration>(text)) {}

    const RuvudevuvBonusGameResults& Play(std::int64_t bet = 100) {
        full = controller.SimulateFullRound(bet, bet, false, nullptr);
        const auto& round = dynamic_cast<const RuvudevuvRoundResult&>(*full.RoundResult.at(0));
        if (round.BonusGameResults() == nullptr) throw std::logic_error("the round has no bonus game");
        return *round.BonusGameResults();
    }
    // Scripted draws of one respin drawn by chance: for each kind below its cap, a miss (1.0) or a
    // hit (0.0) with its count and cells.
    void Miss() { draws->QueueReal(1.0); }
    void Hit(int count) {
        draws->QueueReal(0.0);
        draws->QueueInt(count);
        for (int i = 0; i < count; ++i) draws->QueueInt(0);
    }
    // A forced respin: how many, then each one's kind (1 the wild, 0 the multiplier) and cell.
    void Forced(std::initializer_list<int> kinds) {
        draws->QueueInt(static_cast<std::int64_t>(kinds.size()));
        for (const int kind : kinds) draws->QueueInts({kind, 0});
    }
    // Three blank final spins with wilds collected wilds each (their cells drawn first-free).
    void BlankFinals(int wilds) {
        for (int spin = 0; spin < 3; ++spin) {
            finals.screenQueue.push_back(BlankScreen);
            for (int i = 0; i < wilds; ++i) draws->QueueInt(0);
        }
    }

    SlotMachineData machine;
    GlobalSlotsData global;
    slotstest::ScriptedSymbolsProvider base{*machine.config};
    slotstest::ScriptedSymbolsProvider strips{*machine.config};
    slotstest::ScriptedSymbolsProvider finals{*machine.config};
    std::unique_ptr<KVSlotLineHitChecker> checker = machine.MakeHitChecker();
    std::shared_ptr<platform::ScriptedRandomSource> draws = std::make_shared<platform::ScriptedRandomSource>();
    platform::Random random{draws};
    Controller controller{machinerules::ServicesOf(machine, global, base, *checker), &strips, &finals, random};
    SlotFullResult full;
};

std::string Kinds(const RuvudevuvBonusGameResults::BonusGameRound& round) {
    std::string kinds;
    for (const auto& premium : round.DrawnPremiumSymbols) kinds += premium.Symbol->symbolName;
    return kinds;
}

}  // namespace

// Would catch respins that end early or late, a reset that is not back to 3, a forced respin missing
// when a minimum is short (or forced when none is), and minimums of 0 and 1 still forcing symbols.
TEST(RuvudevuvRespinsTest, ThreeEmptyRespinsEndThemUnlessTheThirdIsForced) {
    struct Respin {
        std::string kinds;
        std::int32_t left;
        std::int32_t wilds;
        std::int32_t multiplier;
    };
    struct Case {
        const char* what;
        int minWilds;
        int minMultiplier;
        void (*script)(Rig&);
        std::vector<Respin> respins;
    };
    const Case cases[] = {
        {"minimums 0 and 1: three empty respins end with no wilds at x1", 0, 1,
         [](Rig& r) { for (int i = 0; i < 6; ++i) r.Miss(); },
         {{"", 2, 0, 1}, {"", 1, 0, 1}, {"", 0, 0, 1}}},
        {"a wild short: the third is forced and resets, the next three end them", 1, 1,
         [](Rig& r) {
             for (int i = 0; i < 4; ++i) r.Miss();
             r.Forced({1});
             for (int i = 0; i < 6; ++i) r.Miss();
         },
         {{"", 2, 0, 1}, {"", 1, 0, 1}, {"X", 3, 1, 1}, {"", 2, 1, 1}, {"", 1, 1, 1}, {"", 0, 1, 1}}},
        {"a drawn wild and multiplier reset; the multiplier minimum forces the third after them", 0, 3,
         [](Rig& r) {
             r.Hit(1);
             r.Hit(1);
             for (int i = 0; i < 4; ++i) r.Miss();
             r.Forced({0, 1});
             for (int i = 0; i < 6; ++i) r.Miss();
         },
         {{"XM", 3, 1, 2}, {"", 2, 1, 2}, {"", 1, 1, 2}, {"MX", 3, 2, 3}, {"", 2, 2, 3}, {"", 1, 2, 3}, {"", 0, 2, 3}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto json = RawJson::parse(TinyRuvudevuv);
        json["machine"]["bonusGameMinimumWildsCount"] = c.minWilds;
        json["machine"]["bonusGameMinimumMultiplierValue"] = c.minMultiplier;
        Rig r(json.dump());
        r.base.screenQueue = {BonusScreen};
        c.script(r);
        r.BlankFinals(c.respins.back().wilds);
        const auto& game = r.Play();
        ASSERT_EQ(game.BonusRounds().size(), c.respins.size());
        for (std::size_t i = 0; i < c.respins.size(); ++i) {
            const auto& respin = game.BonusRounds()[i];
            EXPECT_EQ(Kinds(respin), c.respins[i].kinds) << i;
            EXPECT_EQ(respin.RespinsLeft, c.respins[i].left) << i;
            EXPECT_EQ(respin.RespinsReset, !c.respins[i].kinds.empty()) << i;
            EXPECT_EQ(respin.CollectdWildsCount, c.respins[i].wilds) << i;
            EXPECT_EQ(respin.MultiplierValue, c.respins[i].multiplier) << i;
        }
        EXPECT_EQ(game.TotalWildsCount, c.respins.back().wilds);
        EXPECT_EQ(game.TotalMultiplier, c.respins.back().multiplier);
        EXPECT_EQ(r.draws->Remaining(), 0u);
    }
}

// Would catch a cap that lets the count pass it, drawn symbols dropped at the cap, a kind at its cap
// still drawn by chance (its draw consumed), a forced respin refused a kind at its cap, and a chance
// of 0 hit by a draw of exactly 0.
TEST(RuvudevuvRespinsTest, CapsHoldTheCountsAndAKindAtItsCapComesOnlyInAForcedRespin) {
    auto json = RawJson::parse(TinyRuvudevuv);
    json["machine"]["bonusGameMaxMultiplierValue"] = 2;
    json["machine"]["bonusGameMinimumMultiplierValue"] = 2;
    json["machine"]["wildSymbolDropChance"] = RawJson::parse(R"({"keys": [{"time": 0, "value": 0}]})");
    Rig r(json.dump());
    r.base.screenQueue = {BonusScreen};
    // Wilds have no chance, so only the multiplier draws by chance: two of them lift 1 past the cap 2.
    // A wild chance that took that draw of 0 would hit and take the multiplier's count as its own.
    r.Hit(2);
    // At its cap the multiplier is no longer drawn, so two respins draw nothing; the third is forced,
    // a wild short, and shows a multiplier beside its wild; then three respins draw nothing.
    r.Forced({0, 1});
    r.BlankFinals(1);
    const auto& game = r.Play();
    const std::vector<std::pair<std::string, std::int32_t>> respins{{"MM", 3}, {"", 2}, {"", 1}, {"MX", 3},
                                                                    {"", 2},   {"", 1}, {"", 0}};
    ASSERT_EQ(game.BonusRounds().size(), respins.size());
    for (std::size_t i = 0; i < respins.size(); ++i) {
        EXPECT_EQ(Kinds(game.BonusRounds()[i]), respins[i].first) << i;
        EXPECT_EQ(game.BonusRounds()[i].RespinsLeft, respins[i].second) << i;
        EXPECT_EQ(game.BonusRounds()[i].MultiplierValue, 2) << i;
    }
    EXPECT_EQ(game.TotalWildsCount, 1);
    EXPECT_EQ(r.draws->Remaining(), 0u);
}

// Would catch bonus symbols below the trigger starting a bonus game, the multiplier applied before
// the truncation (150 % of 3 is 4, so 4 x 3, not 13), wilds not placed (or on a taken cell), a
// final spin's hits left out of the sum, and the bonus coins missing from the round's won coins.
TEST(RuvudevuvRoundTest, TheRoundPaysItsLinesPlusTheFinalSpinsTimesTheMultiplier) {
    Rig r;
    r.base.screenQueue = {{"BAB", "SAB", "SAB", "BBB", "BBB"}};
    const auto plain = r.controller.SimulateFullRound(3, 3, false, nullptr);
    const auto& round = dynamic_cast<const RuvudevuvRoundResult&>(*plain.RoundResult.at(0));
    EXPECT_FALSE(round.HasBonusGameResult());
    EXPECT_EQ(round.WonBonusGameCoins(), 0);
    EXPECT_EQ(plain.WonCoins, 4);

    // A bonus screen whose line pays 4 at bet 3; the respins collect one wild and a multiplier of 3.
    r.base.screenQueue = {{"BAB", "SAB", "SAB", "SAB", "BBB"}};
    r.Hit(1);
    r.Hit(2);
    for (int i = 0; i < 6; ++i) r.Miss();
    // The first final spin's wild completes A A A W A on the line; the second pays nothing; the third
    // pays a plain three with its wild off the line.
    r.finals.screenQueue = {{"BAB", "BAB", "BAB", "BBB", "BAB"}, BlankScreen, {"BAB", "BAB", "BAB", "BBB", "BBB"}};
    r.draws->QueueInt(10);  // (3, 1) of the fifteen cells in order
    r.draws->QueueInt(0);
    r.draws->QueueInt(0);
    const auto& game = r.Play(3);
    EXPECT_EQ(game.TotalWildsCount, 1);
    EXPECT_EQ(game.TotalMultiplier, 3);
    ASSERT_EQ(game.FinalRounds().size(), 3u);
    const auto& first = game.FinalRounds()[0];
    EXPECT_EQ(first.DrawnSymbols[3][1].Symbol()->symbolName, "W");
    EXPECT_EQ(first.SpinsLeft, 2);
    EXPECT_EQ(game.FinalRounds()[2].SpinsLeft, 0);
    ASSERT_EQ(first.LineHits.size(), 1u);
    EXPECT_EQ(first.LineHits[0].Length(), 5);
    EXPECT_TRUE(game.FinalRounds()[1].LineHits.empty());
    int wilds = 0;
    for (const auto& reel : game.FinalRounds()[1].DrawnSymbols)
        for (const auto& cell : reel) wilds += cell.Symbol()->symbolName == "W" ? 1 : 0;
    EXPECT_EQ(wilds, 1);
    const auto& bonusRound = dynamic_cast<const RuvudevuvRoundResult&>(*r.full.RoundResult.at(0));
    EXPECT_EQ(bonusRound.WonBonusGameCoins(), 4 * 3 + 4 * 3);
    EXPECT_EQ(r.full.WonCoins, 4 + 24);
    EXPECT_EQ(r.draws->Remaining(), 0u);
}

// Would catch a bonus win multiplied or summed without the overflow check: the controller reads the
// round's coins before it hands the round out, so the round fails before the spin is charged rather
// than pay a wrapped sum.
TEST(RuvudevuvRoundTest, ABonusWinPastSixtyFourBitsFailsTheRound) {
    const auto machine = machinerules::Load<RuvudevuvConfiguration>(TinyRuvudevuv);
    const SlotSymbol& a = *machine.config->GetSymbolByName("A");
    const std::int64_t bet = std::numeric_limits<std::int64_t>::max() / 150;
    struct Case {
        const char* what;
        std::int32_t multiplier;
        int spinsPaying;
    };
    for (const Case c : {Case{"150 % of the bet fits; 101 times it does not", 101, 1},
                         Case{"each spin's win fits; three of them together do not", 50, 3}}) {
        SCOPED_TRACE(c.what);
        RuvudevuvRoundResult round;
        round.ResetForReuse(bet);
        auto& game = round.StartBonusGame();
        game.TotalMultiplier = c.multiplier;
        for (int spin = 0; spin < c.spinsPaying; ++spin) {
            auto sink = game.FinalRoundHitSink(static_cast<std::size_t>(spin));
            sink.Next().Set(0, {}, 3, 0, &a, 150);
        }
        EXPECT_THROW((void)round.GetWonCoins(), std::overflow_error);
    }
}

// Would catch a bought screen with bonus symbols on the first or the last reel, other than three of
// them (one drawn among the others, or two on one cell), a tier left out, and a bought screen that
// does not start the bonus game.
TEST(RuvudevuvPurchaseTest, EveryTiersBoughtScreenHoldsExactlyThreeBonusSymbolsOffTheOuterReels) {
    machinerules::Rig<RuvudevuvConfiguration> rig(TinyRuvudevuv);
    auto strips = rig.machine.MakeProvider("bonusGame", rig.random);
    auto finals = rig.machine.MakeProvider("finalRounds", rig.random);
    Controller controller(rig.Services(), strips.get(), finals.get(), rig.random);
    for (const auto tier : {BonusGameTier::TIER_1, BonusGameTier::TIER_2, BonusGameTier::TIER_3}) {
        for (int draw = 0; draw < 200; ++draw) {
            const SlotGrid bought = controller.BonusGameSymbolsDraw(tier);
            int inner = 0;
            int outer = 0;
            for (std::size_t x = 0; x < bought.size(); ++x)
                for (const auto& cell : bought[x])
                    if (cell.Symbol()->symbolName == "S") ++(x == 0 || x == 4 ? outer : inner);
            ASSERT_EQ(inner, 3) << static_cast<int>(tier) << " " << draw;
            ASSERT_EQ(outer, 0) << static_cast<int>(tier) << " " << draw;
            if (draw == 0) {
                const auto full = controller.SimulateFullRound(100, 5000, true, &bought);
                EXPECT_TRUE(full.RoundResult.at(0)->HasBonusGameResult());
            }
        }
    }
}

// Would catch a curve sampled off the whole numbers or short of the cap, counts rounded rather than
// cut, and tables sized by the other kind's cap.
TEST(RuvudevuvConfigurationTest, TheCurvesAreSampledAtZeroToTheCapWithCountsRoundedDown) {
    auto json = RawJson::parse(TinyRuvudevuv);
    json["machine"]["wildSymbolDropChance"] =
        RawJson::parse(R"({"keys": [{"time": 0, "value": 0.6}, {"time": 3, "value": 0}]})");
    json["machine"]["maxWildSymbolsCountInRound"] =
        RawJson::parse(R"({"keys": [{"time": 0, "value": 2.9}, {"time": 3, "value": 0.5}]})");
    json["machine"]["maxMultipliersCountInDraw"] =
        RawJson::parse(R"({"keys": [{"time": 1, "value": 1.5}, {"time": 4, "value": 4.5}]})");
    const auto machine = machinerules::Load<RuvudevuvConfiguration>(json.dump());
    const auto& config = static_cast<const RuvudevuvConfiguration&>(*machine.config);
    const auto& chances = config.WildSymbolDropChanceByCollectedWildsCount();
    ASSERT_EQ(chances.size(), 4u);
    for (std::size_t k = 0; k < chances.size(); ++k)
        EXPECT_FLOAT_EQ(chances[k], config.wildSymbolDropChance.Evaluate(static_cast<float>(k))) << k;
    EXPECT_FLOAT_EQ(chances[0], 0.6f);
    EXPECT_FLOAT_EQ(chances[3], 0.0f);
    EXPECT_EQ(config.MaxWildSymbolsCountInRoundByCollectedWildsCount(), (std::vector<std::int32_t>{2, 2, 1, 0}));
    EXPECT_EQ(config.MaxMultiplierSymbolsCountByMultiplierValue(), (std::vector<std::int32_t>{1, 1, 2, 3, 4}));
    EXPECT_EQ(config.MultiplierDropChanceByMultiplierValue().size(), 5u);
}

TEST(RuvudevuvFileTest, FilesTheGameWouldFailOnAtASpinAreRefusedAtLoad) {
    machinerules::ExpectRefusedAtTheirFields<RuvudevuvConfiguration>(
        TinyRuvudevuv,
        {
            {"machine.bonusGameMinimumWildsCount", [](RawJson& j) { j["machine"]["bonusGameMinimumWildsCount"] = 4; }},
            {"machine.bonusGameMinimumMultiplierValue",
             [](RawJson& j) { j["machine"]["bonusGameMinimumMultiplierValue"] = 5; }},
            {"machine.bonusGameMaxWildsCount", [](RawJson& j) { j["machine"]["bonusGameMaxWildsCount"] = 16; }},
            {"machine.maxMultipliersCountInDraw",
             [](RawJson& j) {
                 j["machine"]["maxWildSymbolsCountInRound"]["keys"][0]["value"] = 8;
                 j["machine"]["maxMultipliersCountInDraw"]["keys"][0]["value"] = 8;
             }},
            {"machine.maxWildSymbolsCountInRound",
             [](RawJson& j) {
                 j["machine"]["maxWildSymbolsCountInRound"] =
                     RawJson::parse(R"({"keys": [{"time": 0, "value": 1}, {"time": 3, "value": -1}]})");
             }},
            {"machine.bonusGameNonWinningSymbols",
             [](RawJson& j) { j["machine"]["bonusGameNonWinningSymbols"] = RawJson::array(); }},
            {"machine.bonusGameNonWinningSymbols[0]",
             [](RawJson& j) { j["machine"]["bonusGameNonWinningSymbols"][0] = "Q"; }},
            {"machine.bonusGameSymbol", [](RawJson& j) { j["machine"]["bonusGameSymbol"] = "A"; }},
            {"machine.bonusGameSymbol", [](RawJson& j) { j["symbols"][3]["payoutType"] = "FREE_SPINS"; }},
            {"machine.bonusGameSymbol", [](RawJson& j) { j["symbols"][3]["payouts"] = "0,0,0,1,1"; }},
            {"machine.bonusGameWildSymbol", [](RawJson& j) { j["machine"].erase("bonusGameWildSymbol"); }},
            {"machine.bonusGameMultiplierSymbol", [](RawJson& j) { j["machine"]["bonusGameMultiplierSymbol"] = "Q"; }},
            {"reelsSizes",
             [](RawJson& j) {
                 // Three reels, the middle one of two rows: two cells for the three bought symbols.
                 j["reelsSizes"] = RawJson::array({3, 2, 3});
                 j["lines"] = RawJson::parse("[[1, 1, 1]]");
                 for (auto& provider : j["symbolsProviders"])
                     for (auto& entry : provider["symbolDrawWeights"]) {
                         const RawJson weights = entry["weightPerReel"];
                         entry["weightPerReel"] = RawJson::array({weights[0], weights[1], weights[2]});
                     }
             }},
            {"symbolsProviders.finalRounds", [](RawJson& j) { j["symbolsProviders"].erase("finalRounds"); }},
            {"symbolsProviders.bonusGame", [](RawJson& j) { j["symbolsProviders"].erase("bonusGame"); }},
        });
}

// Would catch the group or an entry missing or out of order, bonus figures recorded for rounds
// without a bonus game, and figures lost in a merge or a save.
TEST(RuvudevuvSimulationTest, TheShippedMachineReportsItsBonusGroupAndItMergesAndSaves) {
    const platform::Resources data(KV_DATA_DIR);
    auto first = MakeRuvudevuvSimulatedMachine(data, "slots/ruvudevuv.json", 3);
    auto second = MakeRuvudevuvSimulatedMachine(data, "slots/ruvudevuv.json", 4);
    machinerules::PlaySpins(first, 20'000);
    machinerules::PlaySpins(second, 20'000);
    auto& a = dynamic_cast<RuvudevuvSimulationData&>(*first.data);
    const auto& b = dynamic_cast<const RuvudevuvSimulationData&>(*second.data);
    ASSERT_GT(a.BonusGameRoundsCount(), 0);
    EXPECT_EQ(a.BonusGameSpinsStats().Count, a.BonusGameRoundsCount());
    EXPECT_GE(a.BonusGameSpinsStats().Min, 3);
    EXPECT_GE(a.BonusGameMultiplierStats().Min, 1);
    EXPECT_NEAR(a.BonusGameFinalRoundMultiplierStats().TotalValue * 100, static_cast<double>(a.WonBonusGameCoins()),
                1e-6);
    const auto games = a.BonusGameRoundsCount() + b.BonusGameRoundsCount();
    a.Merge(b);
    EXPECT_EQ(a.BonusGameRoundsCount(), games);
    EXPECT_EQ(a.BonusGameWildSymbolStats().Count, games);

    nlohmann::json saved;
    a.SaveCounters(saved);
    RuvudevuvSimulationData loaded;
    loaded.LoadCounters(saved);
    EXPECT_EQ(loaded.WonBonusGameCoins(), a.WonBonusGameCoins());
    EXPECT_EQ(loaded.BonusGameMultiplierStats().TotalValue, a.BonusGameMultiplierStats().TotalValue);
    const auto groups = loaded.GetAdditionalStatGroups();
    ASSERT_EQ(groups.size(), 1u);
    EXPECT_EQ(groups[0].GroupName, "Bonus Game");
    std::vector<std::string> titles;
    for (const auto& entry : groups[0].Entries()) titles.push_back(entry.Title);
    EXPECT_EQ(titles, (std::vector<std::string>{"Bonus Game rounds", "% of WinRate", "Multipliers", "Wild Symbols",
                                                "Respins", "Bonus Game Multiplier"}));
}
