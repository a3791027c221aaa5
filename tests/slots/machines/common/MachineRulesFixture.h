// What a machine's rules tests share: a small file of its own loaded as the machine's configuration
// kind, with the paid rounds' draw ("base"), the second draw when the file has "freeSpins", the hit
// checker on a seeded generator, and the controller's services over them; the check that broken
// copies of the file are refused at the field each case names; the services over a loaded file with a
// scripted base draw; screens written as reels of one-letter symbol names, top row first; and paid
// spins of a simulated machine added to its statistics as the simulator adds them.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "slots/engine/KVSlotController.h"
#include "slots/engine/SlotConfigLoader.h"
#include "slots/cascade/ScriptedSymbolsProvider.h"
#include "slots/engine/simulation/SimulatedMachine.h"

namespace machinerules {

template <class Config>
game::SlotMachineData Load(const std::string& text) {
    const auto kind = game::MachineConfigKind::Of<Config>();
    return game::SlotConfigLoader::ParseMachine("slots/rules_test.json", text, &kind);
}

template <class Config>
struct Rig {
    explicit Rig(const std::string& text) : machine(Load<Config>(text)) {}

    game::KVSlotController::Services Services() {
        game::KVSlotController::Services s;
        s.config = machine.config.get();
        s.globalSlotsData = &global;
        s.symbolsProvider = base.get();
        s.hitChecker = checker.get();
        return s;
    }
    const Config& config() const { return static_cast<const Config&>(*machine.config); }

    game::SlotMachineData machine;
    game::GlobalSlotsData global;
    platform::Random random{std::make_shared<platform::SeededRandomSource>(5)};
    std::unique_ptr<game::RandomSymbolsProvider> base = machine.MakeProvider("base", random);
    std::unique_ptr<game::RandomSymbolsProvider> freeSpins =
        machine.providers.contains("freeSpins") ? machine.MakeProvider("freeSpins", random) : nullptr;
    std::unique_ptr<game::KVSlotLineHitChecker> checker = machine.MakeHitChecker();
};

struct BrokenFile {
    const char* field;
    void (*breakIt)(nlohmann::json&);
};

template <class Config>
void ExpectRefusedAtTheirFields(const std::string& text, const std::vector<BrokenFile>& cases) {
    for (const auto& c : cases) {
        nlohmann::json json = nlohmann::json::parse(text);
        c.breakIt(json);
        try {
            Load<Config>(json.dump());
            ADD_FAILURE() << "accepted a file broken at " << c.field;
        } catch (const game::SlotConfigError& error) {
            EXPECT_EQ(error.field(), c.field) << error.what();
        }
    }
}

inline game::KVSlotController::Services ServicesOf(const game::SlotMachineData& machine, const game::GlobalSlotsData& global,
                                                   game::KVSlotSymbolsProvider& base,
                                                   const game::KVSlotLineHitChecker& checker) {
    game::KVSlotController::Services s;
    s.config = machine.config.get();
    s.globalSlotsData = &global;
    s.symbolsProvider = &base;
    s.hitChecker = &checker;
    return s;
}

// A file of the machine's kind with a scripted base draw (every round's screen, paid or free) and a
// scripted generator for the machine's own draws; At reads round i of a spin as the machine's result.
template <class Config, class Result>
struct ScriptedMachine {
    explicit ScriptedMachine(const nlohmann::json& file) : machine(Load<Config>(file.dump())) {}
    game::KVSlotController::Services Services() { return ServicesOf(machine, global, base, *checker); }
    static const Result& At(const game::SlotFullResult& full, std::size_t i) {
        return dynamic_cast<const Result&>(*full.RoundResult.at(i));
    }

    game::SlotMachineData machine;
    game::GlobalSlotsData global;
    slotstest::ScriptedSymbolsProvider base{*machine.config};
    std::unique_ptr<game::KVSlotLineHitChecker> checker = machine.MakeHitChecker();
    std::shared_ptr<platform::ScriptedRandomSource> script = std::make_shared<platform::ScriptedRandomSource>();
    platform::Random random{script};
};

inline game::SlotGrid Screen(const game::BaseSlotConfig& config, const std::vector<std::string>& reels) {
    game::SlotGrid grid;
    for (const auto& reel : reels) {
        auto& cells = grid.emplace_back();
        for (const char c : reel) cells.emplace_back(*config.GetSymbolByName(std::string(1, c)));
    }
    return grid;
}

inline void PlaySpins(game::SimulatedMachine& machine, int spins) {
    for (int i = 0; i < spins; ++i) {
        const auto full = machine.controller->SimulateFullRound(100, 100, false, nullptr);
        for (std::size_t r = 0; r < full.RoundResult.size(); ++r) {
            const std::int64_t f = full.FreeSpinsHistory[r];
            machine.data->AddRoundResult(*machine.controller, *full.RoundResult[r], f, f > 0);
        }
    }
}

}  // namespace machinerules
