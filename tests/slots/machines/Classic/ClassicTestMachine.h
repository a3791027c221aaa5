// A small Classic machine for the tests: 3 reels of 3 rows, 5 pay lines, symbols A and B (line), W
// (wild) and S (coin scatter paying its count), feature weights A 0, B 2, W 2, S 2. The controller
// draws from a scripted source, so every real a round takes must be queued; the screen draw has its
// own seeded generator.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "slots/SlotTestSupport.h"
#include "slots/engine/SlotConfigLoader.h"
#include "slots/machines/Classic/ClassicSlotSlotController.h"

namespace classictest {

// The text is parsed into a machine once per test, and that machine supplies the configuration,
// symbols provider and hit checker which Make wires into a controller. The controller gets plain
// pointers to the fixture's members, so a test can change the configuration or the fake tutorial
// and the controller works on the same objects. Tests usually adjust Config, call Make, queue
// reals on script and then play a round.
inline const char* const TinyClassic = R"({
  "slotData": {"id": 77, "name": "Tiny Classic", "scene": "TinyClassic"},
  "reelsSizes": [3, 3, 3],
  "symbols": [
    {"symbolName": "A", "payouts": "0,0,100"},
    {"symbolName": "B", "payouts": "0,0,40"},
    {"symbolName": "W", "payouts": "0,0,500", "matchType": "WILD"},
    {"symbolName": "S", "payouts": "0,0,3,4,5,6,7,8,9", "matchType": "SCATTER"}
  ],
  "lines": [[1, 1, 1], [0, 0, 0], [2, 2, 2], [0, 1, 2], [2, 1, 0]],
  "hitChecker": "NormalLineHitChecker",
  "symbolsProviders": {"base": {"symbolDrawWeights": [
    {"symbolName": "A", "weightPerReel": [3, 3, 3]},
    {"symbolName": "B", "weightPerReel": [3, 3, 3]},
    {"symbolName": "S", "weightPerReel": [1, 1, 1]},
    {"symbolName": "W", "weightPerReel": [0, 1, 1]}]}},
  "machine": {"featureHitChanceInPercents": 50,
              "featureSymbolsConfiguration": [{"weight": 0}, {"weight": 2}, {"weight": 2}, {"weight": 2}]}
})";

// The flag is read on each call, so a test may switch the tutorial on after the controller is
// built.
struct FakeTutorial final : game::ISlotGameTutorial {
    bool available = false;
    bool GameTutorialAvailable() const override { return available; }
    void OnSpinStarted(std::int64_t) override {}
};

struct FakeTutorialSpin final : game::IGameTutorialSlotController {
    std::int32_t spin = 1;
    std::int32_t SpinNumber() const override { return spin; }
};

class ClassicTest : public ::testing::Test {
protected:
    // It is static because it initializes the machine member below, and tests also call it with
    // altered text to get a second, independent machine.
    static game::SlotMachineData Load(const std::string& text) {
        const auto kind = game::MachineConfigKind::Of<game::ClassicSlotConfiguration>();
        return game::SlotConfigLoader::ParseMachine("slots/tiny_classic.json", text, &kind);
    }

    // The cast holds because Load parses with the kind of ClassicSlotConfiguration.
    game::ClassicSlotConfiguration& Config() { return static_cast<game::ClassicSlotConfiguration&>(*machine.config); }

    // Each call destroys the previous controller, so a reference returned earlier must not be used
    // afterwards. Without an argument the controller gets an empty ClassicGameTutorial.
    game::ClassicSlotSlotController& Make(game::ClassicGameTutorial gameTutorial = {}) {
        game::KVSlotController::Services s;
        s.config = machine.config.get();
        s.globalSlotsData = &global;
        s.symbolsProvider = provider.get();
        s.hitChecker = checker.get();
        s.tutorial = &tutorial;
        controller = std::make_unique<game::ClassicSlotSlotController>(s, random, gameTutorial);
        return *controller;
    }

    game::SlotGrid Grid(const std::vector<std::string>& reels) { return slotstest::Grid(*machine.config, reels); }

    // The order of the members matters: provider and checker are initialized from machine, and
    // provider also from drawRandom. Destruction runs in reverse, so the controller goes before
    // everything it points to.
    game::SlotMachineData machine = Load(TinyClassic);
    game::GlobalSlotsData global;
    platform::Random drawRandom{std::make_shared<platform::SeededRandomSource>(7)};
    std::unique_ptr<game::RandomSymbolsProvider> provider = machine.MakeProvider("base", drawRandom);
    std::unique_ptr<game::KVSlotLineHitChecker> checker = machine.MakeHitChecker();
    // The source is shared with random below, so reals queued here are the ones the controller
    // draws.
    std::shared_ptr<platform::ScriptedRandomSource> script = std::make_shared<platform::ScriptedRandomSource>();
    platform::Random random{script};
    FakeTutorial tutorial;
    std::unique_ptr<game::ClassicSlotSlotController> controller;
};

}  // namespace classictest
