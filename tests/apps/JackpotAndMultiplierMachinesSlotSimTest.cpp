// The jackpot, chain-multiplier, run, wild-multiplier, wild-respin, duel, collecting-bonus,
// prize-respin, wheel, cluster, money-collector, drawn-multiplier, card, book and board machines in the slot
// simulator as their maintainers check them: 2 000 000 seeded paid spins on four workers print the
// machine's own groups and a return to player inside the band its sample configuration is made for
// (92 % to 97 %), with the run's 95 % interval inside the band too.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <ostream>
#include <string>
#include <vector>

#include "support/ChildProcess.h"

namespace {

struct Machine {
    const char* name;
    std::vector<std::string> groups;
};

// The machine's name in the test's name and its description.
void PrintTo(const Machine& machine, std::ostream* out) { *out << machine.name; }

// Each machine is an entry of its own: the runs go side by side, and none waits behind the others.
const Machine kMachines[] = {
    {"rezuduzurozivo", {"Jackpot"}},
    {"dizad", {"Free Spins", "Reached Free Spins Multiplier"}},
    {"rovovavivarud", {"Symbols Wall"}},
    {"rozoz27", {"Standard Game", "Bonus Game"}},
    {"quillon", {"Jackpots"}},
    {"verurevivizoriz", {"Free Spins WR by Scatters Count", "Multipliers added", "Wilds", "Free spins Wilds"}},
    {"dadadadaraduvur", {"Multipliers", "Bonus Game", "Normal Game"}},
    {"varnhold", {"Normal Game", "Bonus Game"}},
    {"ruvudevuv", {"Bonus Game"}},
    {"zodidovuvadozar", {"Bonus Game"}},
    {"didoveru", {"Bonus Game", "Wheel Spin Results"}},
    {"rererurovizizadi", {"Bonus Game", "Wheel Spin Results"}},
    {"dozezodiduzar", {"Bonus Game"}},
    {"roviravevovureraanubis",
     {"Free Spins WR by Scatters Count", "Jackpot", "Total multiplier by Scatters Count",
      "+ type Multiplier Symbols by Scatters Count", "x type Multiplier Symbols by Scatters Count",
      "Clasters with X Symbol by Scatters Count"}},
    {"brumbly", {"Bonus Game"}},
    {"duduzuv", {"Free Spins", "Free Spins Multiplier"}},
    {"zideziroziz", {"Bonus Game", "Bonus Game Results"}},
    {"rodazudedi", {"Bonus Game", "Bonus Game Results", "Jackpot"}},
    {"vudiradadurude", {"Normal Game", "Bonus Game", "Multiways"}},
    {"rivadera", {"Bonus Game", "Bonus Game Symbols"}},
    {"bookofx",
     {"Bonus Game Scatters", "Free Spins WR by Scatters Count", "Active Bonus Symbols at the End of FreeSpins Round"}},
    {"zevarerivadavad",
     {"Bonus Game Scatters", "Free Spins WR by Scatters Count", "Active Bonus Symbols at the End of FreeSpins Round"}},
    {"vaultix", {"TIER_1", "TIER_2", "TIER_3"}},
    {"zedadodarodaduzev", {"Multiways", "Bonus Game", "Bonus Game Symbols", "Bonus Game Multipliers"}},
    {"rovudoradirorezader", {"Free Spins WR by Scatters Count", "Free spins", "Jackpot", "Bonus game wilds"}},
};

class JackpotAndMultiplierMachinesSlotSim : public ::testing::TestWithParam<Machine> {};

// Would catch a machine missing from the simulator, a report without its groups, and a sample
// configuration whose return left the band.
TEST_P(JackpotAndMultiplierMachinesSlotSim, PrintsItsGroupsAndAReturnInTheBand) {
    const auto& machine = GetParam();
    const auto run = testsupport::RunProgram(KV_SLOT_SIM_PROGRAM, {"--machine", machine.name, "--spins", "2000000", "--seed",
                                                                   "7", "--workers", "4", "--json", "--data", KV_DATA_DIR});
    ASSERT_EQ(run.status, 0) << machine.name << ": " << run.err;
    const auto report = nlohmann::json::parse(run.out, nullptr, false);
    ASSERT_TRUE(report.is_object()) << machine.name;
    const auto& summary = report["summary"];
    const double rtp = summary["returnToPlayer"].get<double>();
    EXPECT_GE(rtp, 0.92) << machine.name;
    EXPECT_LE(rtp, 0.97) << machine.name;
    EXPECT_GE(summary["confidence95"][0].get<double>(), 0.92) << machine.name;
    EXPECT_LE(summary["confidence95"][1].get<double>(), 0.97) << machine.name;
    std::vector<std::string> names;
    for (const auto& group : report["groups"]) names.push_back(group["name"].get<std::string>());
    EXPECT_EQ(names, machine.groups) << machine.name;
}

INSTANTIATE_TEST_SUITE_P(Machines, JackpotAndMultiplierMachinesSlotSim, ::testing::ValuesIn(kMachines),
                         [](const ::testing::TestParamInfo<Machine>& info) { return std::string(info.param.name); });

}  // namespace
