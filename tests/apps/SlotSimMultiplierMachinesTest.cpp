// The simulator runs the round-multiplier and growing-bonus machines as their users run them: their
// own report groups, and a return to player in 92 % to 97 % over 200 000 seeded spins (a sample
// configuration drifting out of the band fails here).
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "support/ChildProcess.h"

namespace {

TEST(SlotSimMultiplierMachines, EachPrintsItsGroupsAndReturnsBetween92And97Percent) {
    struct Case {
        const char* machine;
        std::vector<std::string> groups;
    };
    const Case cases[] = {
        {"reravudorezi", {"Normal Game Multipliers", "FreeSpins Multipliers"}},
        {"vivevarerez", {"Bonus Game", "Bonus Game Checkpoint Stats"}},
    };
    for (const auto& c : cases) {
        const auto run = testsupport::RunProgram(KV_SLOT_SIM_PROGRAM, {"--machine", c.machine, "--spins", "200000", "--seed", "7",
                                                                     "--workers", "4", "--json", "--data", KV_DATA_DIR});
        ASSERT_EQ(run.status, 0) << c.machine << ": " << run.err;
        const auto report = nlohmann::json::parse(run.out, nullptr, false);
        ASSERT_TRUE(report.is_object()) << c.machine;
        const double rtp = report["summary"]["returnToPlayer"].get<double>();
        EXPECT_GE(rtp, 0.92) << c.machine;
        EXPECT_LE(rtp, 0.97) << c.machine;
        std::vector<std::string> names;
        for (const auto& group : report["groups"]) names.push_back(group["name"].get<std::string>());
        EXPECT_EQ(names, c.groups) << c.machine;
    }
}

}  // namespace
