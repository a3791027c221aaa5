// The bonus wheel's draw: how many spins a game makes with and without multi-spin mode, what its
// rewards add up to, the chain that cannot end, the texts of the reward types, and what the loader
// refuses of a machine file's wheel.
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <vector>

#include "../common/MachineRulesFixture.h"
#include "slots/machines/DidovErU/BonusGame/DidovErUBonusGameController.h"
#include "slots/machines/DidovErU/BonusGame/DidovErUUtils.h"
#include "slots/machines/DidovErU/DidovErUConfiguration.h"

using namespace game;
using Reward = WheelSegment::Reward;
using RawJson = nlohmann::json;

namespace {

// Sixteen segments of weight 1, so a draw's target 1..16 hits segment target - 1.
std::vector<WheelSegment> EqualSegments() {
    std::vector<WheelSegment> segments(DidovErUBonusGameController::WheelSegmentsCount);
    for (auto& segment : segments) segment.weight = 1;
    return segments;
}

struct Draw {
    const char* name;
    bool multiSpins;
    std::int32_t count;
    std::vector<std::int64_t> targets;       // queued draws, 1-based segment indexes
    std::vector<std::int64_t> spinsLeft;     // expected SpinsLeft of each spin
};

}  // namespace

// Would catch multi-spin mode read the wrong way round, RESPIN rewards counted without it, respins
// added before SpinsLeft is recorded, and a game drawn for no bonus symbols.
TEST(DidovErUWheelTest, SpinsFollowTheModeTheCountAndTheRespins) {
    auto segments = EqualSegments();
    segments[2].rewardComponents = {WheelSegment::RewardComponent(Reward::RESPIN, 2)};
    const std::vector<Draw> cases = {
        {"off, 5 symbols, a RESPIN hit", false, 5, {3}, {0}},
        {"on, 3 symbols, no RESPIN", true, 3, {1, 2, 4}, {2, 1, 0}},
        {"on, 1 symbol, RESPIN 2 first", true, 1, {3, 1, 2}, {0, 1, 0}},
        {"on, 0 symbols", true, 0, {}, {}},
        {"on, -1 symbols", true, -1, {}, {}},
    };
    for (const auto& c : cases) {
        const DidovErUBonusGameController wheel(c.multiSpins, segments);
        auto script = std::make_shared<platform::ScriptedRandomSource>();
        for (auto t : c.targets) script->QueueInt(t);
        platform::Random random(script);
        const auto result = wheel.GetBonusGameResult(c.count, random);
        std::vector<std::int64_t> left;
        for (const auto& spin : result.WheelSpins()) left.push_back(spin.SpinsLeft);
        EXPECT_EQ(left, c.spinsLeft) << c.name;
        EXPECT_EQ(script->Remaining(), 0u) << c.name;
        if (!result.WheelSpins().empty()) {
            EXPECT_EQ(result.WheelSpins().front().SegmentData, &wheel.WheelSegments()[c.targets[0] - 1]) << c.name;
        }
    }
}

TEST(DidovErUWheelTest, TwoBetMultipliersOnASegmentHitTwiceGive10) {
    auto segments = EqualSegments();
    segments[7].rewardComponents = {WheelSegment::RewardComponent(Reward::BET_MULTIPLIER, 2),
                                    WheelSegment::RewardComponent(Reward::BET_MULTIPLIER, 3),
                                    WheelSegment::RewardComponent(Reward::FREE_SPINS, 4)};
    const DidovErUBonusGameController wheel(true, segments);
    auto script = std::make_shared<platform::ScriptedRandomSource>();
    script->QueueInts({8, 8});
    platform::Random random(script);
    const auto result = wheel.GetBonusGameResult(2, random);
    ASSERT_EQ(result.WheelSpins().size(), 2u);
    EXPECT_EQ(result.WheelSpins()[1].WheelSegmentIndex, 7);
    EXPECT_EQ(result.GetValue(Reward::BET_MULTIPLIER), 10);
    EXPECT_EQ(result.GetValue(Reward::FREE_SPINS), 8);
    EXPECT_EQ(result.GetValue(Reward::RESPIN), 0);
    EXPECT_EQ(segments[7].StringRepresentation(), "Bet x5;  +4 Free Spins;  \t Weight: 1");
}

// A chain that cannot end must fail after the 1001st spin, not loop or hand out a partial game.
TEST(DidovErUWheelTest, RespinOnEverySegmentFailsAsAnInfiniteChain) {
    auto segments = EqualSegments();
    for (auto& segment : segments) segment.rewardComponents = {WheelSegment::RewardComponent(Reward::RESPIN, 1)};
    const DidovErUBonusGameController wheel(true, segments);
    platform::Random random(std::make_shared<platform::SeededRandomSource>(3));
    try {
        (void)wheel.GetBonusGameResult(1, random);
        FAIL() << "the chain ended";
    } catch (const std::logic_error& error) {
        EXPECT_STREQ(error.what(), "Invalid configuration that leads to infinite number of wheel spins");
    }
    // Without multi-spin mode the same wheel spins once.
    const DidovErUBonusGameController single(false, segments);
    EXPECT_EQ(single.GetBonusGameResult(1, random).WheelSpins().size(), 1u);
}

TEST(DidovErUWheelTest, RewardTypeTextsAndAValueOutsideTheTypesFails) {
    EXPECT_STREQ(DidovErUUtils::GetPrefix(Reward::BET_MULTIPLIER), "Bet x");
    EXPECT_STREQ(DidovErUUtils::GetSuffix(Reward::RESPIN), " Respins");
    EXPECT_STREQ(DidovErUUtils::GetSuffix(Reward::FREE_SPINS), " Free Spins");
    EXPECT_STREQ(DidovErUUtils::GetPrefix(Reward::WON_COINS_MULTIPLIER), "Won coins x");
    EXPECT_STREQ(DidovErUUtils::GetDisplayedPrefixOnWheel(Reward::RESPIN), "+ ");
    EXPECT_STREQ(DidovErUUtils::GetDisplayedPrefixOnWheel(Reward::FREE_SPINS), "");
    EXPECT_THROW(DidovErUUtils::GetPrefix(static_cast<Reward>(4)), std::out_of_range);
    EXPECT_THROW(DidovErUUtils::GetDisplayedPrefixOnWheel(static_cast<Reward>(-1)), std::out_of_range);
    EXPECT_EQ(WheelSegment::RewardComponent(Reward::RESPIN).GetRewardTypeFieldColor(), (WheelSegment::Color{0.75f, 0.92f, 0.72f, 1}));
}

// Each broken wheel would let a spin take coins, never end, or leave the view without its segments.
TEST(DidovErUWheelTest, TheLoaderRefusesWheelsNoRoundCouldPlaySoundly) {
    const platform::Resources data(KV_DATA_DIR);
    const std::string text = *data.LoadText("slots/didoveru.json");
    machinerules::ExpectRefusedAtTheirFields<DidovErUConfiguration>(
        text,
        {
            {"machine.bonusGame.wheelSegments", [](RawJson& j) { j["machine"]["bonusGame"]["wheelSegments"].erase(0); }},
            {"machine.bonusGame.wheelSegments",
             [](RawJson& j) {
                 auto& s = j["machine"]["bonusGame"]["wheelSegments"];
                 s.push_back(s[0]);
             }},
            {"machine.bonusGame.wheelSegments[3].weight",
             [](RawJson& j) { j["machine"]["bonusGame"]["wheelSegments"][3]["weight"] = -1; }},
            {"machine.bonusGame.wheelSegments[1].rewardComponents[0].rewardValue",
             [](RawJson& j) { j["machine"]["bonusGame"]["wheelSegments"][1]["rewardComponents"][0]["rewardValue"] = -5; }},
            {"machine.bonusGame.wheelSegments",
             [](RawJson& j) {
                 for (auto& s : j["machine"]["bonusGame"]["wheelSegments"]) s["weight"] = 0;
             }},
            {"machine.bonusGame.wheelSegments",
             [](RawJson& j) {
                 // Only the respin segments can be drawn.
                 for (auto& s : j["machine"]["bonusGame"]["wheelSegments"]) {
                     bool respin = false;
                     for (auto& c : s["rewardComponents"]) respin = respin || c["rewardType"] == "RESPIN";
                     if (!respin) s["weight"] = 0;
                 }
             }},
            {"machine.bonusGame", [](RawJson& j) { j["machine"].erase("bonusGame"); }},
            {"bonusGamePurchaseAvailable", [](RawJson& j) { j["bonusGamePurchaseAvailable"] = true; }},
        });
    // The same respin-only wheel is sound with one spin per game.
    auto file = RawJson::parse(text);
    file["machine"]["bonusGame"]["multiSpinsSupported"] = false;
    for (auto& s : file["machine"]["bonusGame"]["wheelSegments"]) s["weight"] = s["rewardComponents"].dump().find("RESPIN") != std::string::npos ? 1 : 0;
    EXPECT_NO_THROW(machinerules::Load<DidovErUConfiguration>(file.dump()));
}
