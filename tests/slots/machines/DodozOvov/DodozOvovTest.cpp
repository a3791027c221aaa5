// DodozOvov's rules on six reels of six rows with the ways checker. One-letter symbols: A, B, C one
// row tall (A pays 10, 20, 30, 40 for 3 to 6 reels, B 5, C nothing), D and E two rows (matching A
// and B), H, I and K three rows (matching A, B; K pays nothing), V a three-row and W a one-row wild;
// S a coin scatter (100 for three), F and G free-spins scatters (5 and 7 spins for three). Screens are
// given as the rounds' first draws; the free-spin draw is scripted through its random targets.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>

#include "../../SlotTestSupport.h"
#include "../common/MachineRulesFixture.h"
#include "slots/machines/DodozOvov/DodozOvovSimulatedMachine.h"
#include "slots/machines/DodozOvov/DodozOvovSimulationData.h"
#include "slots/machines/DodozOvov/DodozOvovSlotController.h"

using namespace game;
using slotstest::Names;

namespace {

const char* kFile = R"({
  "slotData": {"id": 12, "name": "Sizes Test", "scene": "SizesTest"},
  "reelsSizes": [6, 6, 6, 6, 6, 6],
  "symbols": [
    {"symbolName": "A", "payouts": "0,0,10,20,30,40"},
    {"symbolName": "B", "payouts": "0,0,5,5,5,5"},
    {"symbolName": "C", "payouts": "0,0,0,0,0,0"},
    {"symbolName": "D", "payouts": "0,0,10,20,30,40", "symbolSize": 2, "matchingSymbolNameAlias": "A"},
    {"symbolName": "E", "payouts": "0,0,5,5,5,5", "symbolSize": 2, "matchingSymbolNameAlias": "B"},
    {"symbolName": "H", "payouts": "0,0,10,20,30,40", "symbolSize": 3, "matchingSymbolNameAlias": "A"},
    {"symbolName": "I", "payouts": "0,0,5,5,5,5", "symbolSize": 3, "matchingSymbolNameAlias": "B"},
    {"symbolName": "K", "payouts": "0,0,0,0,0,0", "symbolSize": 3},
    {"symbolName": "V", "payouts": "0,0,0,0,0,0", "symbolSize": 3, "matchType": "WILD"},
    {"symbolName": "W", "payouts": "0,0,0,0,0,0", "matchType": "WILD"},
    {"symbolName": "S", "payouts": "0,0,100,100,100,100", "matchType": "SCATTER"},
    {"symbolName": "F", "payouts": "0,0,5,5,5,5", "matchType": "SCATTER", "payoutType": "FREE_SPINS"},
    {"symbolName": "G", "payouts": "0,0,7,7,7,7", "matchType": "SCATTER", "payoutType": "FREE_SPINS"}
  ],
  "hitChecker": "MultiwaysLineHitChecker",
  "symbolsProviders": {
    "base": {"symbolDrawWeights": [
      {"symbolName": "A", "weightPerReel": [1, 1, 1, 1, 1, 1]}, {"symbolName": "B", "weightPerReel": [1, 1, 1, 1, 1, 1]},
      {"symbolName": "C", "weightPerReel": [1, 1, 1, 1, 1, 1]}, {"symbolName": "D", "weightPerReel": [1, 1, 1, 1, 1, 1]},
      {"symbolName": "E", "weightPerReel": [1, 1, 1, 1, 1, 1]}, {"symbolName": "F", "weightPerReel": [1, 1, 1, 1, 1, 1]},
      {"symbolName": "G", "weightPerReel": [0, 0, 0, 0, 0, 0]}, {"symbolName": "H", "weightPerReel": [1, 1, 1, 1, 1, 1]},
      {"symbolName": "I", "weightPerReel": [1, 1, 1, 1, 1, 1]}, {"symbolName": "K", "weightPerReel": [1, 1, 1, 1, 1, 1]},
      {"symbolName": "S", "weightPerReel": [0, 0, 0, 0, 0, 0]}, {"symbolName": "V", "weightPerReel": [0, 0, 0, 0, 0, 0]},
      {"symbolName": "W", "weightPerReel": [0, 0, 0, 0, 0, 0]}]},
    "freeSpins": {"symbolDrawWeights": [
      {"symbolName": "A", "weightPerReel": [1, 1, 1, 1, 1, 1]}, {"symbolName": "B", "weightPerReel": [1, 1, 1, 1, 1, 1]},
      {"symbolName": "C", "weightPerReel": [1, 1, 1, 1, 1, 1]}, {"symbolName": "D", "weightPerReel": [1, 1, 1, 1, 1, 1]},
      {"symbolName": "E", "weightPerReel": [1, 1, 1, 1, 1, 1]}, {"symbolName": "F", "weightPerReel": [0, 0, 0, 0, 0, 0]},
      {"symbolName": "G", "weightPerReel": [0, 0, 0, 0, 0, 0]}, {"symbolName": "H", "weightPerReel": [1, 1, 1, 1, 1, 1]},
      {"symbolName": "I", "weightPerReel": [1, 1, 1, 1, 1, 1]}, {"symbolName": "K", "weightPerReel": [1, 1, 1, 1, 1, 1]},
      {"symbolName": "S", "weightPerReel": [0, 0, 0, 0, 0, 0]}, {"symbolName": "V", "weightPerReel": [0, 0, 0, 0, 0, 0]},
      {"symbolName": "W", "weightPerReel": [0, 0, 0, 0, 0, 0]}]}
  },
  "machine": {
    "columnsDrawChanceConfigurations": [{"symbolSize": 1, "weight": 1}, {"symbolSize": 2, "weight": 1},
                                        {"symbolSize": 3, "weight": 1}],
    "bonusGameSymbols": ["A"]
  }
})";

class Controller final : public DodozOvovSlotController {
public:
    using DodozOvovSlotController::DodozOvovSlotController;
    using DodozOvovSlotController::PlayRound;
};

class DodozOvovTest : public ::testing::Test {
protected:
    DodozOvovTest() {
        auto services = rig.Services();
        services.symbolsProvider = base.get();
        controller = std::make_unique<Controller>(services, freeSpins.get(), random);
    }
    const DodozOvovRoundResult& Play(const std::vector<std::string>& screen, std::int64_t freeSpinsLeft,
                                     std::int64_t bet = 100) {
        const auto grid = machinerules::Screen(rig.config(), screen);
        last = controller->PlayRound(bet, bet, freeSpinsLeft, &grid);
        return static_cast<const DodozOvovRoundResult&>(*last);
    }

    machinerules::Rig<DodozOvovConfiguration> rig{kFile};
    std::shared_ptr<platform::ScriptedRandomSource> script = std::make_shared<platform::ScriptedRandomSource>();
    platform::Random random{script};
    std::unique_ptr<DodozOvovRandomSymbolsProvider> base = DodozOvovRandomSymbolsProvider::Make(rig.machine, "base", random);
    std::unique_ptr<DodozOvovRandomSymbolsProvider> freeSpins =
        DodozOvovRandomSymbolsProvider::Make(rig.machine, "freeSpins", random);
    std::unique_ptr<Controller> controller;
    std::shared_ptr<const BaseSlotRoundResult> last;
};

}  // namespace

// Catches a reel filled by rows rather than by its size, or symbols of another size drawn.
TEST_F(DodozOvovTest, ASixRowReelOfSizeOneTwoThreeHoldsSixThreeTwoSymbols) {
    platform::Random seeded{std::make_shared<platform::SeededRandomSource>(11)};
    auto draw = DodozOvovRandomSymbolsProvider::Make(rig.machine, "base", seeded);
    SlotGrid screen;
    for (int round = 0; round < 20; ++round) {
        draw->DrawSymbolsFromTemplate({1, 2, 3, 3, 2, 1}, screen);
        const std::size_t expected[] = {6, 3, 2, 2, 3, 6};
        ASSERT_EQ(screen.size(), 6u);
        for (std::size_t reel = 0; reel < 6; ++reel) {
            ASSERT_EQ(screen[reel].size(), expected[reel]);
            for (const auto& cell : screen[reel]) EXPECT_EQ(cell.Symbol()->symbolSize, 6 / static_cast<int>(expected[reel]));
        }
    }
}

// Catches the seeded draw of a reel in one run of the generator giving other symbols than the draw per
// symbol from the same numbers: the reel's table after its one-per-reel scatter has landed (F here,
// a quarter of the one-row draws) leaving it in or dropping another symbol, or the tables' targets off
// by one. The reference draw sees the same numbers through a source that is not the seeded one.
TEST_F(DodozOvovTest, TheSeededReelDrawMatchesTheDrawPerSymbol) {
    std::string file = kFile;
    const std::string scatter = R"("symbolName": "F", "payouts": "0,0,5,5,5,5", "matchType": "SCATTER")";
    file.replace(file.find(scatter), scatter.size(), scatter + R"(, "isOneInstancePerReel": true)");
    machinerules::Rig<DodozOvovConfiguration> onePerReel{file};
    struct Forwarding final : platform::IRandomSource {
        platform::SeededRandomSource source{23};
        std::int64_t NextInt(std::int64_t min, std::int64_t maxExclusive) override { return source.NextInt(min, maxExclusive); }
        float NextFloat(float min, float max) override { return source.NextFloat(min, max); }
        double NextDouble() override { return source.NextDouble(); }
    };
    platform::Random seeded{std::make_shared<platform::SeededRandomSource>(23)};
    platform::Random perSymbol{std::make_shared<Forwarding>()};
    ASSERT_EQ(perSymbol.Seeded(), nullptr);
    auto fast = DodozOvovRandomSymbolsProvider::Make(onePerReel.machine, "base", seeded);
    auto reference = DodozOvovRandomSymbolsProvider::Make(onePerReel.machine, "base", perSymbol);
    SlotGrid screen, expected;
    int scatters = 0;
    for (int round = 0; round < 200; ++round) {
        const std::vector<std::int32_t> sizes{1, 1, 2, 3, 1, 1};
        fast->DrawSymbolsFromTemplate(sizes, screen);
        reference->DrawSymbolsFromTemplate(sizes, expected);
        ASSERT_EQ(Names(screen), Names(expected)) << "round " << round;
        for (const auto& reel : screen)
            for (const auto& cell : reel) scatters += cell.Symbol()->symbolName == "F";
    }
    EXPECT_GT(scatters, 200);
}

// Catches the size table's draw ignoring its weights, or drawing other than one size per reel.
TEST_F(DodozOvovTest, EveryReelDrawsItsSizeFromTheTable) {
    script->QueueInts({1, 2, 3, 3, 2, 1});
    std::vector<std::int32_t> sizes;
    controller->DrawReelSymbolSizes(sizes);
    EXPECT_EQ(sizes, (std::vector<std::int32_t>{1, 2, 3, 3, 2, 1}));
}

// Catches positions kept as rows (the sticky cells would land on the wrong symbols) or not capped.
TEST_F(DodozOvovTest, HitRowsCorrectToTheIndexOfTheSymbolCoveringThem) {
    DodozOvovStickySymbolsSession session(*rig.checker, *freeSpins, 6);
    const auto* a = rig.config().GetSymbolByName("A");
    const std::vector<KVSlotLinesHitResult> hits{
        KVSlotLinesHitResult(-1, {}, 3, {{0, 1}, {0, 2}, {1, 5}, {2, 4}, {2, 7}}, 1, a, 30)};
    const auto corrected = session.GetCorrectedLineHitsWithStickySymbolsAdded(hits, {2, 3, 1});
    ASSERT_EQ(corrected.size(), 1u);
    EXPECT_EQ(corrected[0].HitPositions, (std::vector<SlotPosition>{{0, 0}, {0, 1}, {1, 1}, {2, 4}, {2, 5}}));
    EXPECT_EQ(corrected[0].Length(), 3);
    EXPECT_EQ(corrected[0].WildHits, 1);
    EXPECT_EQ(corrected[0].HitSymbol, a);
    EXPECT_EQ(corrected[0].PayoutValue, 30);
}

// Catches a session that respins without hits, or a free spin that loses its scatter coins.
TEST_F(DodozOvovTest, AFreeSpinScreenWithoutHitsIsOneRespinPayingItsScatterCoins) {
    const auto& round = Play({"SCCCCC", "CSCCCC", "CCSCCC", "BBBBBB", "AAAAAA", "BBBBBB"}, 2);
    ASSERT_TRUE(round.StickySymbolsRoundResult());
    const auto& session = *round.StickySymbolsRoundResult();
    ASSERT_EQ(session.Respins.size(), 1u);
    EXPECT_TRUE(session.Respins[0].LineHitResults.empty());
    EXPECT_TRUE(session.Respins[0].AddedStickySymbolsPositions.empty());
    EXPECT_EQ(session.PayoutValue, 0);
    EXPECT_TRUE(round.LineHitResults.empty());
    EXPECT_EQ(round.WonCoins(), 100);
    EXPECT_EQ(script->Remaining(), 0u);
}

// Catches sticky cells not laid over the fresh draw, a session that stops while it still adds
// cells, or one that pays other than its last respin.
TEST_F(DodozOvovTest, ASessionRespinsWhileItAddsStickyCellsAndPaysItsLastRespin) {
    for (int i = 0; i < 12; ++i) script->QueueInt(3);  // every fresh symbol is K
    const auto& round = Play({"HK", "HK", "HK", "KK", "KK", "KK"}, 1);
    const auto& session = *round.StickySymbolsRoundResult();
    ASSERT_EQ(session.Respins.size(), 2u);
    EXPECT_EQ(session.Respins[0].AddedStickySymbolsPositions,
              (std::vector<DodozOvovStickyEntry>{{{0, 0}, rig.config().GetSymbolByName("H")},
                                                 {{1, 0}, rig.config().GetSymbolByName("H")},
                                                 {{2, 0}, rig.config().GetSymbolByName("H")}}));
    EXPECT_EQ(Names(session.Respins[1].SymbolsState), "HK|HK|HK|KK|KK|KK");
    EXPECT_TRUE(session.Respins[1].AddedStickySymbolsPositions.empty());
    EXPECT_EQ(session.PayoutValue, 10);
    EXPECT_EQ(round.WonCoins(), 10);
    EXPECT_EQ(Names(session.FinalSymbolsState), "HK|HK|HK|KK|KK|KK");
}

// Catches a session that runs on once its list outgrows the screen (a wild's cell counts once per
// hit through it), or that stops there without paying the respin.
TEST_F(DodozOvovTest, ASessionWhoseListOutgrowsTheScreenStopsAndPaysThatRespin) {
    const auto& round = Play({"HI", "VV", "VV", "VV", "VV", "VV"}, 1);
    const auto& session = *round.StickySymbolsRoundResult();
    ASSERT_EQ(session.Respins.size(), 1u);  // a second respin would draw, and the script is empty
    EXPECT_EQ(session.Respins[0].AddedStickySymbolsPositions.size(), 22u);
    // A: 40 × 2^5 ways, B: 5 × 2^5.
    EXPECT_EQ(session.PayoutValue, 40 * 32 + 5 * 32);
    EXPECT_EQ(round.WonCoins(), 1440);
}

// Catches a round the presentation still holds overwritten by the next, or a pooled round handed out
// again showing the session or respins of the round it held before.
TEST_F(DodozOvovTest, AHeldRoundKeepsItsSessionAndARoundHandedOutAgainHoldsOnlyItsOwn) {
    for (int i = 0; i < 12; ++i) script->QueueInt(3);  // every fresh symbol is K
    Play({"HK", "HK", "HK", "KK", "KK", "KK"}, 1);
    auto held = last;
    const auto* first = held.get();
    const auto& noHits = Play({"SCCCCC", "CSCCCC", "CCSCCC", "BBBBBB", "AAAAAA", "BBBBBB"}, 2);
    ASSERT_NE(&noHits, first);
    const auto& session = *static_cast<const DodozOvovRoundResult&>(*held).StickySymbolsRoundResult();
    ASSERT_EQ(session.Respins.size(), 2u);
    EXPECT_EQ(Names(session.Respins[1].SymbolsState), "HK|HK|HK|KK|KK|KK");
    EXPECT_EQ(session.Respins[0].LineHitResults.size(), 1u);
    EXPECT_EQ(session.PayoutValue, 10);

    held.reset();
    const auto& again = Play({"SCCCCC", "CSCCCC", "CCSCCC", "BBBBBB", "AAAAAA", "BBBBBB"}, 2);
    ASSERT_EQ(&again, first);  // the pool hands the first round out again
    const auto& refilled = *again.StickySymbolsRoundResult();
    ASSERT_EQ(refilled.Respins.size(), 1u);
    EXPECT_TRUE(refilled.Respins[0].LineHitResults.empty());
    EXPECT_TRUE(refilled.Respins[0].AddedStickySymbolsPositions.empty());
    EXPECT_EQ(refilled.PayoutValue, 0);
    EXPECT_EQ(again.WonCoins(), 100);

    const auto& paid = Play({"ACBCBC", "DDE", "HK", "KK", "EEE", "BCBCBC"}, 0, 10);
    EXPECT_FALSE(paid.StickySymbolsRoundResult());
    EXPECT_EQ(paid.LineHitResults.size(), 1u);
}

// Catches both free-spins hits counted, the first not moved last, or the coin scatter dropped.
TEST_F(DodozOvovTest, OfTwoFreeSpinsScatterHitsOnlyTheFirstCountsMovedLast) {
    const auto& round = Play({"SFGCCC", "SFGCCC", "SFGCCC", "ABABAB", "ABABAB", "ABABAB"}, 0);
    ASSERT_EQ(round.ScatterHitResults.size(), 2u);
    EXPECT_EQ(round.ScatterHitResults[0].Symbol->symbolName, "S");
    EXPECT_EQ(round.ScatterHitResults[1].Symbol->symbolName, "F");
    EXPECT_EQ(round.WonFreeSpins(), 5);
    EXPECT_FALSE(round.StickySymbolsRoundResult());
    EXPECT_EQ(round.WonCoins(), 100);
}

// Catches a paid round's ways hits missed on a screen of mixed sizes.
TEST_F(DodozOvovTest, APaidRoundPaysItsWaysOnMixedSizes) {
    // A on reel 0 (once), D (an A) twice on reel 1, H (an A) once on reel 2: 10 × 2 ways.
    const auto& round = Play({"ACBCBC", "DDE", "HK", "KK", "EEE", "BCBCBC"}, 0, 10);
    ASSERT_EQ(round.LineHitResults.size(), 1u);
    EXPECT_EQ(round.LineHitResults[0].Length(), 3);
    EXPECT_EQ(round.WonCoins(), 2);  // 20 × 10 / 100
}

// Catches a product that wraps instead of failing the round before anything is charged.
TEST_F(DodozOvovTest, AWinTooLargeFor64BitsFailsTheRound) {
    EXPECT_THROW(Play({"ACBCBC", "DDE", "HK", "KK", "EEE", "BCBCBC"}, 0, std::numeric_limits<std::int64_t>::max() / 10),
                 std::overflow_error);
}

// Catches files the machine cannot play accepted at load and failing mid-spin instead.
TEST(DodozOvovConfigurationTest, FilesTheMachineCannotPlayAreRefusedAtTheirFields) {
    machinerules::ExpectRefusedAtTheirFields<DodozOvovConfiguration>(
        kFile,
        {
            {"machine.columnsDrawChanceConfigurations",
             [](nlohmann::json& j) { j["machine"]["columnsDrawChanceConfigurations"] = nlohmann::json::array(); }},
            {"machine.columnsDrawChanceConfigurations",
             [](nlohmann::json& j) {
                 for (auto& entry : j["machine"]["columnsDrawChanceConfigurations"]) entry["weight"] = 0;
             }},
            {"machine.columnsDrawChanceConfigurations[1].symbolSize",
             [](nlohmann::json& j) { j["machine"]["columnsDrawChanceConfigurations"][1]["symbolSize"] = 4; }},
            {"reelsSizes", [](nlohmann::json& j) { j["reelsSizes"][3] = 3; }},
            {"reelsSizes",
             [](nlohmann::json& j) {
                 j["reelsSizes"].erase(5);
                 for (auto& table : {"base", "freeSpins"})
                     for (auto& entry : j["symbolsProviders"][table]["symbolDrawWeights"]) entry["weightPerReel"].erase(5);
             }},
            // No three-row symbol on reel 2 of the free-spin draw.
            {"symbolsProviders.freeSpins.symbolDrawWeights",
             [](nlohmann::json& j) {
                 for (int s : {7, 8, 9}) j["symbolsProviders"]["freeSpins"]["symbolDrawWeights"][s]["weightPerReel"][2] = 0;
             }},
            // Six distinct one-row symbols needed, four offered.
            {"symbolsProviders.base.symbolDrawWeights",
             [](nlohmann::json& j) { j["symbolsProviders"]["base"]["distinctSymbolsOnReels"] = true; }},
            {"symbolsProviders.freeSpins", [](nlohmann::json& j) { j["symbolsProviders"].erase("freeSpins"); }},
        });
}

// Catches groups missing from the report, or counts lost in a merge or a save and load.
TEST(DodozOvovSimulationTest, TheShippedMachineCountsItsGroupsAndKeepsThemThroughMergeAndSave) {
    const platform::Resources resources(KV_DATA_DIR);
    auto one = MakeDodozOvovSimulatedMachine(resources, "slots/dodozovov.json", 3);
    auto two = MakeDodozOvovSimulatedMachine(resources, "slots/dodozovov.json", 4);
    machinerules::PlaySpins(one, 3000);
    machinerules::PlaySpins(two, 3000);
    auto& first = static_cast<DodozOvovSimulationData&>(*one.data);
    const auto& second = static_cast<const DodozOvovSimulationData&>(*two.data);
    ASSERT_FALSE(first.WinRateByScatters().empty());
    ASSERT_FALSE(first.MultiwaysByScatters().empty());
    std::int64_t sessions = 0;
    for (const auto& [scatters, stats] : first.WinRateByScatters()) sessions += stats.Count;
    for (const auto& [scatters, stats] : second.WinRateByScatters()) sessions += stats.Count;
    first.Merge(second);
    nlohmann::json saved;
    first.SaveCounters(saved);
    DodozOvovSimulationData loaded;
    loaded.LoadCounters(saved);
    std::int64_t loadedSessions = 0;
    for (const auto& [scatters, stats] : loaded.WinRateByScatters()) loadedSessions += stats.Count;
    EXPECT_EQ(loadedSessions, sessions);
    const auto groups = loaded.GetAdditionalStatGroups();
    ASSERT_EQ(groups.size(), 3u);
    EXPECT_EQ(groups[0].GroupName, "Free Spins WR by Scatters Count");
    EXPECT_EQ(groups[1].GroupName, "Multiways hit in Bonus Game per respin by Scatters Count - excluding Wall Feature");
    EXPECT_EQ(groups[2].GroupName, "Multiways hit in normal game - excluding Wall Feature");
    EXPECT_EQ(groups[2].Entries().at(0).Title, "Multiways hit");
}
