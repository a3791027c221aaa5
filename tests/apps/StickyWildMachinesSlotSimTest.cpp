// The sticky-wild machines in the slot simulator as its users run it: 200 000 paid spins on four
// workers print the machine's own groups and a return to player inside the band its sample
// configuration is made for (92 % to 97 %).
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "support/ChildProcess.h"

namespace {

struct Machine {
    const char* name;
    const char* group;
    std::vector<const char*> entries;
};

// Would catch a machine missing from the simulator, a report without its groups, and a sample
// configuration whose return left the band.
TEST(StickyWildMachinesSlotSim, EachPrintsItsGroupsAndAReturnInTheBand) {
    const Machine machines[] = {
        {"revozuri", "Wild's Multipliers", {"Free Spins hits", "Avg. sticky wilds count", "Max sum of sticky wilds multipliers"}},
        {"zivivizori", "Bonus Game", {"StickyWilds count", "Bonus Line Hit X", "StickyWilds multipliers"}},
        {"duzedovori", "Row multipliers in Bonus Game", {"Avg. multiplier per line hit"}},
    };
    for (const auto& machine : machines) {
        const std::vector<std::string> common = {"--machine", machine.name, "--spins", "200000", "--seed", "7",
                                                 "--workers", "4", "--data", KV_DATA_DIR};
        auto text = testsupport::RunProgram(KV_SLOT_SIM_PROGRAM, common);
        ASSERT_EQ(text.status, 0) << machine.name << ": " << text.err;
        EXPECT_NE(text.out.find(machine.group), std::string::npos) << text.out;
        for (const auto* entry : machine.entries) EXPECT_NE(text.out.find(entry), std::string::npos) << entry;

        auto args = common;
        args.push_back("--json");
        auto json = testsupport::RunProgram(KV_SLOT_SIM_PROGRAM, args);
        ASSERT_EQ(json.status, 0) << machine.name << ": " << json.err;
        const auto report = nlohmann::json::parse(json.out);
        const double rtp = report["summary"]["returnToPlayer"].get<double>();
        EXPECT_GE(rtp, 0.92) << machine.name;
        EXPECT_LE(rtp, 0.97) << machine.name;
    }
}

}  // namespace
