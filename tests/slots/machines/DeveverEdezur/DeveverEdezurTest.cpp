// DeveverEdezur draws its paid round with the base weights and every free-spin round with the
// free-spin weights; the shipped file loads as this machine, and files it cannot play are refused.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "slots/engine/SlotConfigLoader.h"
#include "slots/machines/DeveverEdezur/DeveverEdezuRlotController.h"

using namespace game;
using RawJson = nlohmann::json;

namespace {

// Three reels of one row. The base draw can only give S S S (2 free spins), the free-spin draw only
// A A A (a paying line), so every round shows which table drew it.
const char* const TinySevens = R"({
  "slotData": {"id": 78, "name": "Tiny Sevens", "scene": "TinySevens"},
  "reelsSizes": [1, 1, 1],
  "symbols": [
    {"symbolName": "A", "payouts": "0,0,50"},
    {"symbolName": "B", "payouts": "0,0,20"},
    {"symbolName": "S", "payouts": "0,0,2", "matchType": "SCATTER", "payoutType": "FREE_SPINS"}
  ],
  "lines": [[0, 0, 0]],
  "hitChecker": "NormalLineHitChecker",
  "symbolsProviders": {
    "base": {"symbolDrawWeights": [
      {"symbolName": "A", "weightPerReel": [0, 0, 0]},
      {"symbolName": "B", "weightPerReel": [0, 0, 0]},
      {"symbolName": "S", "weightPerReel": [1, 1, 1]}]},
    "freeSpins": {"symbolDrawWeights": [
      {"symbolName": "A", "weightPerReel": [1, 1, 1]},
      {"symbolName": "B", "weightPerReel": [0, 0, 0]},
      {"symbolName": "S", "weightPerReel": [0, 0, 0]}]}
  }
})";

// Parses the text as this machine's configuration type. A refused file leaves as a
// SlotConfigError, which the refusal test below relies on.
SlotMachineData Load(const std::string& text) {
    const auto kind = MachineConfigKind::Of<DeveverEdezurConfiguration>();
    return SlotConfigLoader::ParseMachine("slots/tiny_sevens.json", text, &kind);
}

// Joins the symbol names reel by reel, so three reels of one row give a three-letter text such as
// "SSS".
std::string Names(const SlotGrid& grid) {
    std::string text;
    for (const auto& reel : grid)
        for (const auto& instance : reel) text += instance.Symbol()->symbolName;
    return text;
}

// Makes PlayRound public, so a test can play one round with a free-spin count it chooses instead
// of a whole chain.
class Controller final : public DeveverEdezuRlotController {
public:
    using DeveverEdezuRlotController::DeveverEdezuRlotController;
    using DeveverEdezuRlotController::PlayRound;
};

class DeveverEdezurTest : public ::testing::Test {
protected:
    // Hands out raw pointers to the fixture's members, so a controller built from them must not
    // outlive the fixture. The free-spin provider is not among them; it goes to the controller's
    // constructor.
    KVSlotController::Services Services() {
        KVSlotController::Services s;
        s.config = machine.config.get();
        s.globalSlotsData = &global;
        s.symbolsProvider = base.get();
        s.hitChecker = checker.get();
        return s;
    }

    // Members are initialized in declaration order: machine and random must stay above the
    // providers and the checker, which are made from them.
    SlotMachineData machine = Load(TinySevens);
    GlobalSlotsData global;
    // The seed does not affect the results: in each table only one symbol per reel has a weight
    // above zero.
    platform::Random random{std::make_shared<platform::SeededRandomSource>(5)};
    std::unique_ptr<RandomSymbolsProvider> base = machine.MakeProvider("base", random);
    std::unique_ptr<RandomSymbolsProvider> freeSpins = machine.MakeProvider("freeSpins", random);
    std::unique_ptr<KVSlotLineHitChecker> checker = machine.MakeHitChecker();
};

}  // namespace

TEST_F(DeveverEdezurTest, PaidRoundsDrawWithTheBaseWeightsAndFreeSpinsWithTheFreeSpinWeights) {
    Controller controller(Services(), freeSpins.get());
    EXPECT_NE(controller.Configuration(), nullptr);
    EXPECT_EQ(controller.BonusGameSymbolsProvider(), freeSpins.get());

    // The paid round wins 2 free spins; both are drawn with the free-spin table, then the chain ends.
    const auto full = controller.SimulateFullRound(100, 100, false, nullptr);
    ASSERT_EQ(full.RoundResult.size(), 3u);
    // Each entry is the count of free spins left as its round starts: 0 for the paid round, then 2
    // and 1.
    EXPECT_EQ(full.FreeSpinsHistory, (std::vector<std::int64_t>{0, 2, 1}));
    EXPECT_EQ(Names(full.RoundResult[0]->FirstDraw), "SSS");
    EXPECT_EQ(full.RoundResult[0]->WonFreeSpins(), 2);
    for (std::size_t i = 1; i < 3; ++i) {
        EXPECT_EQ(Names(full.RoundResult[i]->FirstDraw), "AAA") << i;
        EXPECT_EQ(full.RoundResult[i]->WonCoins(), 50) << i;
        EXPECT_FALSE(full.RoundResult[i]->HasBonusGameResult());
    }
    // Two free rounds at 50 % of the 100 bet give 50 + 50; the paid round's scatters add free
    // spins but no coins.
    EXPECT_EQ(full.WonCoins, 100);
    EXPECT_TRUE(full.HasFreeSpins);

    // The third argument alone picks the table here: 0 draws with the base weights, 1 with the
    // free-spin weights.
    EXPECT_EQ(Names(controller.PlayRound(100, 100, 0, nullptr)->FirstDraw), "SSS");
    EXPECT_EQ(Names(controller.PlayRound(100, 100, 1, nullptr)->FirstDraw), "AAA");
}

TEST_F(DeveverEdezurTest, AMachineWithoutItsFreeSpinDrawOrWithBonusPurchaseIsRefused) {
    EXPECT_THROW(Controller(Services(), nullptr), std::invalid_argument);

    struct Case {
        const char* field;
        // A plain function pointer is enough because the lambdas below capture nothing.
        void (*breakIt)(RawJson&);
    };
    const Case cases[] = {
        {"symbolsProviders.freeSpins", [](RawJson& j) { j["symbolsProviders"].erase("freeSpins"); }},
        {"bonusGamePurchaseAvailable", [](RawJson& j) { j["bonusGamePurchaseAvailable"] = true; }},
        {"machine", [](RawJson& j) { j["machine"] = RawJson::object(); }},
    };
    for (const auto& c : cases) {
        // Parsed afresh for each case, so one case's damage cannot carry over and cause the next
        // refusal.
        RawJson json = RawJson::parse(TinySevens);
        c.breakIt(json);
        try {
            Load(json.dump());
            // Records the failure without leaving the loop, so the remaining cases still run.
            ADD_FAILURE() << "accepted a file broken at " << c.field;
        } catch (const SlotConfigError& error) {
            // The error must name the broken field, which shows the file was refused for the
            // intended reason and not for some other fault.
            EXPECT_EQ(error.field(), c.field) << error.what();
        }
    }
}

TEST(DeveverEdezurFileTest, TheShippedMachineLoadsWithBothDraws) {
    const auto kind = MachineConfigKind::Of<DeveverEdezurConfiguration>();
    const auto machine =
        SlotConfigLoader::LoadMachine(platform::Resources(KV_DATA_DIR), "slots/deveveredezur.json", &kind);
    // The provider names checked below are the keys under symbolsProviders in the file.
    EXPECT_NE(dynamic_cast<const DeveverEdezurConfiguration*>(machine.config.get()), nullptr);
    EXPECT_TRUE(machine.providers.contains("base"));
    EXPECT_TRUE(machine.providers.contains("freeSpins"));
    EXPECT_FALSE(machine.config->BonusGamePurchaseAvailable());
}
