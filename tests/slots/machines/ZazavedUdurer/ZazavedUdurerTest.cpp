// ZazavedUdurer draws every round, paid or free, with its one symbols provider; the shipped file
// loads as this machine, and a file it cannot play is refused.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "slots/engine/SlotConfigLoader.h"
#include "slots/machines/ZazavedUdurer/ZazavedUdurerSlotController.h"

using namespace game;
using RawJson = nlohmann::json;

namespace {

// The base draw can only give A A A; a "freeSpins" table that could only give B B B sits beside it and
// must never be used.
const char* const TinySevens = R"({
  "slotData": {"id": 79, "name": "Tiny Sevens", "scene": "TinySevens"},
  "reelsSizes": [1, 1, 1],
  "symbols": [
    {"symbolName": "A", "payouts": "0,0,50"},
    {"symbolName": "B", "payouts": "0,0,20"}
  ],
  "lines": [[0, 0, 0]],
  "hitChecker": "NormalLineHitChecker",
  "symbolsProviders": {
    "base": {"symbolDrawWeights": [
      {"symbolName": "A", "weightPerReel": [1, 1, 1]},
      {"symbolName": "B", "weightPerReel": [0, 0, 0]}]},
    "freeSpins": {"symbolDrawWeights": [
      {"symbolName": "A", "weightPerReel": [0, 0, 0]},
      {"symbolName": "B", "weightPerReel": [1, 1, 1]}]}
  }
})";

// Parses machine text held in memory, with the kind fixed to ZazavedUdurerConfiguration. A field
// the machine refuses comes out as a SlotConfigError, which the last test reads.
SlotMachineData Load(const std::string& text) {
    const auto kind = MachineConfigKind::Of<ZazavedUdurerConfiguration>();
    return SlotConfigLoader::ParseMachine("slots/tiny_sevens.json", text, &kind);
}

// Redeclares PlayRound as public, so a test can play one round directly and choose the free-spin
// count itself.
class Controller final : public ZazavedUdurerSlotController {
public:
    using ZazavedUdurerSlotController::ZazavedUdurerSlotController;
    using ZazavedUdurerSlotController::PlayRound;
};

}  // namespace

TEST(ZazavedUdurerTest, EveryRoundIsDrawnWithTheBaseProvider) {
    const auto machine = Load(TinySevens);
    GlobalSlotsData global;
    platform::Random random{std::make_shared<platform::SeededRandomSource>(5)};
    const auto base = machine.MakeProvider("base", random);
    const auto checker = machine.MakeHitChecker();
    KVSlotController::Services s;
    // Services holds raw pointers, so the machine, global data, provider and checker are locals
    // declared before the controller and outlive it.
    s.config = machine.config.get();
    s.globalSlotsData = &global;
    s.symbolsProvider = base.get();
    s.hitChecker = checker.get();
    Controller controller(s);
    EXPECT_NE(controller.Configuration(), nullptr);
    // Zero is a paid round, 1 and 7 are free ones. The outcome must be the same for all three,
    // since a round drawn from the freeSpins table could only show B.
    for (const std::int64_t freeSpins : {0, 1, 7}) {
        const auto round = controller.PlayRound(100, 100, freeSpins, nullptr);
        ASSERT_EQ(round->FirstDraw.size(), 3u);
        for (const auto& reel : round->FirstDraw) EXPECT_EQ(reel.at(0).Symbol()->symbolName, "A") << freeSpins;
        // Three A on the single line pay 50 % of the bet of 100, so 50 coins. B B B would have
        // paid 20, so the amount also shows which table was used.
        EXPECT_EQ(round->WonCoins(), 50);
        EXPECT_FALSE(round->HasBonusGameResult());
    }

    // The same services built a controller above, so the missing provider alone causes the throw,
    // and it comes at construction, not at the first draw.
    s.symbolsProvider = nullptr;
    EXPECT_THROW(Controller{s}, std::invalid_argument);
}

TEST(ZazavedUdurerTest, TheShippedMachineLoadsAndBonusPurchaseIsRefused) {
    const auto kind = MachineConfigKind::Of<ZazavedUdurerConfiguration>();
    const auto machine =
        SlotConfigLoader::LoadMachine(platform::Resources(KV_DATA_DIR), "slots/zazavedudurer.json", &kind);
    EXPECT_NE(dynamic_cast<const ZazavedUdurerConfiguration*>(machine.config.get()), nullptr);

    RawJson json = RawJson::parse(TinySevens);
    // The same text without this field loads in the test above, so the refusal can only come from
    // the added flag. The field name is checked as well, because an error about some other field
    // would not prove the rule.
    json["bonusGamePurchaseAvailable"] = true;
    try {
        Load(json.dump());
        ADD_FAILURE() << "accepted bonus purchase";
    } catch (const SlotConfigError& error) {
        EXPECT_EQ(error.field(), "bonusGamePurchaseAvailable");
    }
}
