// A machine's rules tested on a small file of its own: the file loaded as the machine's
// configuration kind, the paid rounds' draw ("base"), the second draw when the file has "freeSpins",
// the hit checker on a seeded generator, and the controller's services over them; and the check that
// broken copies of the file are refused at the field each case names.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "slots/engine/KVSlotController.h"
#include "slots/engine/SlotConfigLoader.h"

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

}  // namespace machinerules
