// VadadAvezurev's rules: every round draws a multiplier (paid rounds from one table, free-spin rounds
// from the other) that multiplies the sum of the truncated hit payouts; tables no round could draw
// from and negative multipliers are refused when the file is read; the statistics count the drawn
// values and add up across workers and saved runs.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "../../SlotTestSupport.h"
#include "slots/engine/SlotConfigLoader.h"
#include "slots/machines/VadadAvezurev/VadadAvezurevSimulationData.h"
#include "slots/machines/VadadAvezurev/VadadAvezurevSlotController.h"

using namespace game;
using RawJson = nlohmann::json;

namespace {

// Three reels of two rows and two lines. A pays 50 and B 30 for three; the draw gives B everywhere.
// The paid table holds only x3, the free-spin table only x7.
RawJson TinyLines() {
    // Just one symbol (B) and one entry per multiplier table have a non-zero weight, so a draw has
    // a single possible outcome whatever the seed and the tests can assert exact coins. The tests
    // edit symbols, weights and multipliers by index, so a new entry goes at the end of its list
    // or those edits hit the wrong one.
    return RawJson::parse(R"({
  "slotData": {"id": 82, "name": "Tiny Lines", "scene": "TinyLines"},
  "reelsSizes": [2, 2, 2],
  "symbols": [
    {"symbolName": "A", "payouts": "0,0,50"},
    {"symbolName": "B", "payouts": "0,0,30"},
    {"symbolName": "C", "payouts": "0,0,0"},
    {"symbolName": "S", "payouts": "0,0,2", "matchType": "SCATTER", "payoutType": "FREE_SPINS"}
  ],
  "lines": [[0, 0, 0], [1, 1, 1]],
  "hitChecker": "NormalLineHitChecker",
  "symbolsProviders": {"base": {"symbolDrawWeights": [
      {"symbolName": "A", "weightPerReel": [0, 0, 0]}, {"symbolName": "B", "weightPerReel": [1, 1, 1]},
      {"symbolName": "C", "weightPerReel": [0, 0, 0]}, {"symbolName": "S", "weightPerReel": [0, 0, 0]}]}},
  "machine": {
    "roundMultipliers": [{"multiplier": 3, "weight": 1, "multiplierType": "BIG"},
                         {"multiplier": 100, "weight": 0, "multiplierType": "HUGE"}],
    "freeSpinsMultipliers": [{"multiplier": 7, "weight": 5, "multiplierType": "MEDIUM"}]}
})");
}

SlotMachineData Load(const RawJson& file) {
    // The file is turned back into text and read through the real loader, so each test machine
    // passes the same load checks. The kind selects the configuration class, which the cast in
    // Config() relies on.
    const auto kind = MachineConfigKind::Of<VadadAvezurevConfiguration>();
    return SlotConfigLoader::ParseMachine("slots/tiny_lines.json", file.dump(), &kind);
}

// The using declaration makes PlayRound callable from the tests, so one round can be played with a
// chosen free-spin argument instead of a whole spin.
class Controller final : public VadadAvezurevSlotController {
public:
    using VadadAvezurevSlotController::PlayRound;
    using VadadAvezurevSlotController::VadadAvezurevSlotController;
};

class VadadAvezurevTest : public ::testing::Test {
protected:
    const VadadAvezurevConfiguration& Config() const {
        // The cast is unchecked; it holds because Load passed the kind of this very configuration
        // class.
        return static_cast<const VadadAvezurevConfiguration&>(*machine.config);
    }
    // The services are filled with raw pointers into the fixture. A test that plays another
    // machine replaces config, provider and checker together, since all three must describe the
    // same machine, and keeps their owners alive as long as the controller.
    KVSlotController::Services Services() {
        KVSlotController::Services s;
        s.config = machine.config.get();
        s.globalSlotsData = &global;
        s.symbolsProvider = base.get();
        s.hitChecker = checker.get();
        return s;
    }
    // Builds a result from a fixed screen, with no controller and no draw, so the payout
    // arithmetic can be checked alone. Each string is one reel with a letter per row: three times
    // "AB" puts A on one line and B on the other.
    VadadAvezurevRoundResult Round(const std::vector<std::string>& reels, std::int64_t bet,
                                   const VadadAvezurevRoundMultiplier& multiplier) const {
        const auto grid = slotstest::Grid(Config(), reels);
        return VadadAvezurevRoundResult(grid, checker->GetScatterHitResults(grid), checker->GetLinesHitResults(grid),
                                        bet, &multiplier);
    }

    // The order of these members matters: base is made from machine and random, and checker from
    // machine, so both have to be declared after what they use.
    SlotMachineData machine = Load(TinyLines());
    GlobalSlotsData global;
    platform::Random random{std::make_shared<platform::SeededRandomSource>(5)};
    std::unique_ptr<RandomSymbolsProvider> base = machine.MakeProvider("base", random);
    std::unique_ptr<KVSlotLineHitChecker> checker = machine.MakeHitChecker();
};

}  // namespace

TEST_F(VadadAvezurevTest, TheMultiplierTakesTheSumOfTheTruncatedHitsAndZeroWinsNothing) {
    const auto& x3 = Config().RoundMultipliers()[0];
    // At bet 3: A pays 50 × 3 / 100 = 1 and B 30 × 3 / 100 = 0, so 1 × 3, not 80 × 3 / 100 × 3 = 6.
    EXPECT_EQ(Round({"AB", "AB", "AB"}, 3, x3).GetWonCoins(), 3);
    // At bet 100 nothing is truncated: 50 + 30 = 80, and 80 × 3 = 240.
    EXPECT_EQ(Round({"AB", "AB", "AB"}, 100, x3).GetWonCoins(), 240);
    // Neither table of the tiny machine holds a zero multiplier, so this one is made by hand. It
    // shows that real line hits still come to 0 coins.
    VadadAvezurevRoundMultiplier x0;
    x0.multiplier = 0;
    EXPECT_EQ(Round({"AB", "AB", "AB"}, 100, x0).GetWonCoins(), 0);
}

// The paid round draws from the paid table and every free-spin round from the free-spin table; a round
// without a hit draws too, and wins nothing.
TEST_F(VadadAvezurevTest, EveryRoundDrawsFromTheTableOfItsKind) {
    Controller controller(Services(), random);
    // The argument selects the table: 0 draws as a paid round, 4 as a free-spin round. Repeating
    // the draw gives a wrongly weighted entry or a mixed-up table more chances to show.
    for (int i = 0; i < 20; ++i) {
        EXPECT_EQ(controller.DrawRoundMultiplier(0).Multiplier(), 3);  // the x100 entry has weight 0
        EXPECT_EQ(controller.DrawRoundMultiplier(4).Multiplier(), 7);
    }
    // PlayRound's result is cast to the machine's own type to reach the multiplier; another type
    // would give null, which the next line catches.
    const auto paid = std::dynamic_pointer_cast<const VadadAvezurevRoundResult>(controller.PlayRound(100, 100, 0, nullptr));
    ASSERT_TRUE(paid && paid->RoundMultiplier);
    EXPECT_EQ(paid->RoundMultiplier->Multiplier(), 3);
    // Both lines show three B: 30 × 100 / 100 = 30 coins each, 60 together, times 3 is 180.
    EXPECT_EQ(paid->WonCoins(), 2 * 30 * 3);
    const auto free = std::dynamic_pointer_cast<const VadadAvezurevRoundResult>(controller.PlayRound(100, 100, 2, nullptr));
    EXPECT_EQ(free->RoundMultiplier->Multiplier(), 7);

    // With C as the sole symbol drawn, both lines hold three of a kind that pays 0, so the round
    // has no line hit at all.
    auto file = TinyLines();
    file["symbolsProviders"]["base"]["symbolDrawWeights"][1]["weightPerReel"] = {0, 0, 0};  // no B
    file["symbolsProviders"]["base"]["symbolDrawWeights"][2]["weightPerReel"] = {1, 1, 1};  // C only
    const auto blank = Load(file);
    auto blankBase = blank.MakeProvider("base", random);
    auto blankChecker = blank.MakeHitChecker();
    // Starts from the fixture's services and swaps the three parts that belong to a machine; the
    // slots data stays shared.
    auto services = Services();
    services.config = blank.config.get();
    services.symbolsProvider = blankBase.get();
    services.hitChecker = blankChecker.get();
    Controller nothing(services, random);
    const auto round = std::dynamic_pointer_cast<const VadadAvezurevRoundResult>(nothing.PlayRound(100, 100, 0, nullptr));
    EXPECT_TRUE(round->LineHitResults.empty());
    // The multiplier has to be there even without a hit: the win is 0 because the sum of the hits
    // is 0, not because the draw was skipped.
    ASSERT_NE(round->RoundMultiplier, nullptr);
    EXPECT_EQ(round->WonCoins(), 0);
}

// A table no round could draw from would fail a spin, and a negative multiplier would take coins: both
// are refused when the file is read, naming the field.
TEST(VadadAvezurevFileTest, TablesNoRoundCanDrawFromAndNegativeMultipliersAreRefusedAtLoad) {
    // The edit is a plain function pointer, so the lambdas in the table can't capture anything.
    struct Case {
        const char* what;
        void (*edit)(RawJson&);
        const char* field;
    };
    // Each row breaks one thing. Setting the weight of entry 0 to 0 is enough for "all weights 0",
    // because entry 1 already has weight 0. The negative multiplier sits on that same undrawable
    // entry, so values are checked whether or not they could be drawn.
    const Case cases[] = {
        {"an empty table", [](RawJson& f) { f["machine"]["freeSpinsMultipliers"] = RawJson::array(); },
         "machine.freeSpinsMultipliers"},
        {"all weights 0", [](RawJson& f) { f["machine"]["roundMultipliers"][0]["weight"] = 0; },
         "machine.roundMultipliers"},
        {"a negative multiplier", [](RawJson& f) { f["machine"]["roundMultipliers"][1]["multiplier"] = -2; },
         "machine.roundMultipliers[1].multiplier"},
        {"a negative weight", [](RawJson& f) { f["machine"]["roundMultipliers"][1]["weight"] = -1; },
         "machine.roundMultipliers[1].weight"},
        {"an unknown type", [](RawJson& f) { f["machine"]["roundMultipliers"][0]["multiplierType"] = "GIANT"; },
         "machine.roundMultipliers[0].multiplierType"},
        {"no section", [](RawJson& f) { f.erase("machine"); }, "machine"},
    };
    for (const auto& c : cases) {
        // A fresh copy per case keeps one edit from leaking into the next.
        auto file = TinyLines();
        c.edit(file);
        try {
            // The failure after this call is reached just when the load succeeds. An exception of
            // another type isn't caught here and fails the test too.
            Load(file);
            ADD_FAILURE() << c.what << " was accepted";
        } catch (const SlotConfigError& error) {
            EXPECT_NE(std::string(error.what()).find(c.field), std::string::npos) << c.what << ": " << error.what();
        }
    }
    // The editor label, made when the file gives none.
    const auto machine = Load(TinyLines());
    // The label joins value, type and weight, with two spaces between them.
    EXPECT_EQ(static_cast<const VadadAvezurevConfiguration&>(*machine.config).RoundMultipliers()[1].verboseName,
              "x100  HUGE  w:0");
}

TEST_F(VadadAvezurevTest, AWinThatWouldWrapFailsTheRound) {
    auto file = TinyLines();
    // At bet 100 each B line pays 10^12, so the two lines make 2 × 10^12. Times 2 × 10^9 that is 4
    // × 10^21, far beyond the 9.2 × 10^18 a signed 64-bit number holds. The hit sum still fits, so
    // it is the multiplication that has to notice.
    file["machine"]["roundMultipliers"][0]["multiplier"] = 2000000000;
    file["symbols"][1]["payouts"] = "0,0,1000000000000";
    const auto big = Load(file);
    auto bigBase = big.MakeProvider("base", random);
    auto services = Services();
    services.config = big.config.get();
    services.symbolsProvider = bigBase.get();
    auto bigChecker = big.MakeHitChecker();
    services.hitChecker = bigChecker.get();
    Controller controller(services, random);
    EXPECT_THROW(controller.SimulateFullRound(100, 100, false, nullptr), std::overflow_error);
}

TEST_F(VadadAvezurevTest, StatisticsCountTheDrawnValuesByKindAndAddUpAcrossWorkersAndSavedRuns) {
    Controller controller(Services(), random);
    const auto& x3 = Config().RoundMultipliers()[0];
    const auto& x7 = Config().FreeSpinsMultipliers()[0];
    VadadAvezurevSimulationData a;
    EXPECT_EQ(a.GetAdditionalStatGroups()[1].Entries()[0].Value, "xNaN");  // nothing drawn yet: 0 / 0
    // The screens of C win nothing, so what is counted here is the drawn multiplier and not the
    // coins. The last two arguments mark the first round as paid and the second as a free spin.
    a.AddRoundResult(controller, Round({"CC", "CC", "CC"}, 100, x3), 0, false);
    a.AddRoundResult(controller, Round({"CC", "CC", "CC"}, 100, x7), 2, true);
    VadadAvezurevSimulationData b;
    // Relies on a new entry having multiplier 1. That value is in neither table, which shows that
    // counting goes by value and doesn't need a table entry.
    VadadAvezurevRoundMultiplier x1;
    b.AddRoundResult(controller, Round({"CC", "CC", "CC"}, 100, x1), 0, false);
    nlohmann::json saved;
    b.SaveCounters(saved);
    VadadAvezurevSimulationData loaded;
    loaded.LoadCounters(saved);
    // The second worker's counts arrive by way of JSON, so a value lost in saving, loading or
    // merging would change the numbers below.
    a.Merge(loaded);

    const auto groups = a.GetAdditionalStatGroups();
    ASSERT_EQ(groups.size(), 2u);
    EXPECT_EQ(groups[0].GroupName, "Multipliers");
    // Average, a heading with an empty value, then one row per drawn value in ascending order: x1
    // comes before x3 although x3 was counted first. The undrawn x100 gets no row.
    ASSERT_EQ(groups[0].Entries().size(), 4u);
    EXPECT_EQ(groups[0].Entries()[0].Title, "Average");
    // (3 + 1) / 2 = 2.0; the free-spin x7 stays out of the paid average.
    EXPECT_EQ(groups[0].Entries()[0].Value, "x2.0");
    EXPECT_EQ(groups[0].Entries()[1].Title, "Multipliers");
    EXPECT_EQ(groups[0].Entries()[1].Value, "");
    EXPECT_EQ(groups[0].Entries()[2].Title, "x1");
    EXPECT_EQ(groups[0].Entries()[3].Title, "x3");
    EXPECT_EQ(groups[0].Entries()[3].Value, "1");
    EXPECT_EQ(groups[1].GroupName, "FreeSpin Multipliers");
    EXPECT_EQ(groups[1].Entries()[0].Value, "x7.0");
}
