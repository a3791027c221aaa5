// The machine statistics: what one round adds (hits by kind, the symbol-hit table, win effects), the
// free-spin session maximum across chains, and that merging and saving keep every count exactly.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "slots/SlotTestSupport.h"
#include "slots/engine/KVSlotController.h"
#include "slots/engine/simulation/BaseSlotSimulationData.h"

using namespace game;
using namespace slotstest;

namespace {

class NoGroupsData : public BaseSlotSimulationData {
public:
    std::vector<SimulatorStatGroup> GetAdditionalStatGroups() const override { return {}; }
};

class OtherKindData final : public NoGroupsData {};

// Only its configuration (the win-effect thresholds) is read.
class IdleController final : public KVSlotController {
public:
    using KVSlotController::KVSlotController;

protected:
    void Initialize() override {}
    std::shared_ptr<const BaseSlotRoundResult> PlayRound(std::int64_t, std::int64_t, std::int64_t,
                                                         const SlotGrid*) override {
        return nullptr;
    }
};

class Statistics : public ::testing::Test {
protected:
    // A, B pay lines; W wild; C a coin scatter; S a free-spin scatter. Default thresholds 10, 20, 30.
    std::unique_ptr<BaseSlotConfig> config = MakeConfig({
        {"A", "0,0,50,100,200"},
        {"B", "0,0,20,40,80"},
        {"W", "0", MT::WILD},
        {"C", "0,0,300", MT::SCATTER, PT::COINS},
        {"S", "0,0,10", MT::SCATTER, PT::FREE_SPINS},
    });
    GlobalSlotsData global;
    IdleController controller{KVSlotController::Services{config.get(), &global}};

    const SlotSymbol* Sym(const char* name) const { return config->GetSymbolByName(name); }

    KVSlotLinesHitResult Line(const char* symbol, int length, int wilds, std::int64_t payout) const {
        return KVSlotLinesHitResult(0, {}, length, {}, wilds, Sym(symbol), payout);
    }
    KVSlotScatterHitResult Scatter(const char* symbol, int count) const {
        KVSlotScatterHitResult hit{Sym(symbol), {}};
        for (int i = 0; i < count; ++i) hit.HitSymbols.emplace_back(*Sym(symbol));
        return hit;
    }
    // A round that wins exactly `coins` at bet 100: one line hit of A for 3 paying coins percent.
    SimpleSlotRoundResult Winning(std::int64_t coins, std::int64_t bet = 100) const {
        return SimpleSlotRoundResult({}, {}, {Line("A", 3, 0, coins * 100 / bet)}, bet);
    }
    SimpleSlotRoundResult Losing(std::int64_t bet = 100) const { return SimpleSlotRoundResult({}, {}, {}, bet); }
};

}  // namespace

TEST_F(Statistics, ARoundCountsItsHitsByKindAndBySymbolAndLength) {
    NoGroupsData data;
    // Three coin line hits (one with a wild), a coin scatter and a free-spin scatter.
    const SimpleSlotRoundResult round({}, {Scatter("C", 3), Scatter("S", 3)},
                                      {Line("A", 3, 0, 50), Line("A", 3, 1, 50), Line("B", 5, 0, 80)}, 100);
    data.AddRoundResult(controller, round, 0, false);

    EXPECT_EQ(data.Rounds, 1);
    EXPECT_EQ(data.Cost, 100);
    EXPECT_EQ(data.Profit, 50 + 50 + 80 + 300);
    EXPECT_EQ(data.MaxProfit, 480);
    EXPECT_EQ(data.LineHits, 4) << "three line hits and the coin scatter";
    EXPECT_EQ(data.WildHits, 1);
    EXPECT_EQ(data.FreeSpinSymbolHits, 1);
    EXPECT_EQ(data.MaxLineHitLength, 5);
    EXPECT_EQ(data.FreeSpinRounds, 0);
    // Same symbol and length accumulate; the scatter is listed by its instance count.
    EXPECT_EQ(data.HitSymbolsById.at("A").at(3).profit, 100);
    EXPECT_EQ(data.HitSymbolsById.at("A").at(3).Count, 2);
    EXPECT_EQ(data.HitSymbolsById.at("B").at(5).Count, 1);
    EXPECT_EQ(data.HitSymbolsById.at("C").at(3).profit, 300);
    EXPECT_FALSE(data.HitSymbolsById.contains("S")) << "free-spin scatters pay no coins";
}

TEST_F(Statistics, HitsAreListedUnderTheMatchingName) {
    auto aliased = MakeConfig({{"A1", "0,0,50", MT::LINE, PT::COINS, 1, "A"}, {"A2", "0,0,50", MT::LINE, PT::COINS, 1, "A"}});
    IdleController other{KVSlotController::Services{aliased.get(), &global}};
    NoGroupsData data;
    const SimpleSlotRoundResult round(
        {}, {},
        {KVSlotLinesHitResult(0, {}, 3, {}, 0, aliased->GetSymbolByName("A1"), 50),
         KVSlotLinesHitResult(1, {}, 3, {}, 0, aliased->GetSymbolByName("A2"), 50)},
        100);
    // Again and again: the two symbols share their matching number, and each keeps being counted.
    for (int i = 0; i < 3; ++i) data.AddRoundResult(other, round, 0, false);
    ASSERT_EQ(data.HitSymbolsById.size(), 1u);
    EXPECT_EQ(data.HitSymbolsById.at("A").at(3).Count, 6);
    EXPECT_EQ(data.HitSymbolsById.at("A").at(3).profit, 300);
}

TEST_F(Statistics, WinEffectsCountEveryThresholdReachedAndListEveryName) {
    struct Case {
        std::int64_t coins;
        std::int64_t big, massive, legendary;
    };
    const Case cases[] = {
        {0, 0, 0, 0}, {999, 0, 0, 0}, {1000, 1, 0, 0}, {2500, 1, 1, 0}, {3000, 1, 1, 1},
    };
    for (const auto& c : cases) {
        NoGroupsData data;
        data.AddRoundResult(controller, Winning(c.coins), 0, false);
        SCOPED_TRACE("won " + std::to_string(c.coins) + " at bet 100");
        ASSERT_EQ(data.WinEffects.size(), 3u);
        EXPECT_EQ(data.WinEffects.at("Big Win"), c.big);
        EXPECT_EQ(data.WinEffects.at("Massive Win"), c.massive);
        EXPECT_EQ(data.WinEffects.at("Legendary Win"), c.legendary);
    }
}

// The count stops at the first threshold out of reach only while the thresholds rise; a list that
// falls somewhere is tested to its end.
TEST_F(Statistics, WinEffectsOfThresholdsThatDoNotRiseAreEachTested) {
    config->winEffectsThresholds = {{"High", 30}, {"Low", 10}, {"Higher", 40}, {"Middle", 20}};
    NoGroupsData data;
    data.AddRoundResult(controller, Winning(2500), 0, false);
    EXPECT_EQ(data.WinEffects.at("High"), 0);
    EXPECT_EQ(data.WinEffects.at("Low"), 1);
    EXPECT_EQ(data.WinEffects.at("Higher"), 0);
    EXPECT_EQ(data.WinEffects.at("Middle"), 1);
}

TEST_F(Statistics, AThresholdTooLargeToMultiplyIsNeverReached) {
    config->winEffectsThresholds = {{"Huge", INT64_MAX / 2}};
    NoGroupsData data;
    data.AddRoundResult(controller, Winning(INT64_MAX / 200), 0, false);
    EXPECT_EQ(data.WinEffects.at("Huge"), 0);
}

// A round that wins nothing counts the same whether or not its coins were read before (the chain
// reads them, which lets such a round skip the threshold walk): for rising lists, for one starting at
// 0 (reached by nothing won), for one that falls, at a bet of 0, and across paid and free rounds.
TEST_F(Statistics, RoundsThatWinNothingCountAlikeWhetherTheirCoinsWereRead) {
    struct Case {
        const char* name;
        decltype(BaseSlotConfig::winEffectsThresholds) thresholds;
        std::int64_t bet;
    };
    const Case cases[] = {
        {"rising", {{"Big", 10}, {"Massive", 20}}, 100},
        {"rising from 0", {{"Any", 0}, {"Big", 10}}, 100},
        {"falling to 0", {{"Big", 10}, {"Any", 0}}, 100},
        {"none", {}, 100},
        {"bet 0", {{"Big", 10}}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        config->winEffectsThresholds = c.thresholds;
        NoGroupsData read, unread;
        const auto feed = [&](NoGroupsData& data, bool readFirst) {
            const auto add = [&](const SimpleSlotRoundResult& round, std::int64_t freeSpins) {
                if (readFirst) (void)round.Totals();
                data.AddRoundResult(controller, round, freeSpins, freeSpins > 0);
            };
            add(Losing(c.bet), 0);
            add(c.bet > 0 ? Winning(1500, c.bet) : Losing(0), 0);
            add(Losing(c.bet), 2);
            add(Losing(c.bet), 0);
            add(Losing(c.bet), 1);
        };
        feed(read, true);
        feed(unread, false);
        nlohmann::json readCounts, unreadCounts;
        read.SaveCounters(readCounts);
        unread.SaveCounters(unreadCounts);
        EXPECT_EQ(readCounts, unreadCounts);
        EXPECT_EQ(read.Rounds, 5);
        EXPECT_EQ(read.FreeSpinRounds, 2);
        EXPECT_EQ(read.Cost, 3 * c.bet);
        if (read.WinEffects.contains("Any")) {
            EXPECT_EQ(read.WinEffects.at("Any"), 5) << "every round reaches 0";
        }
    }
}

// A session is a paid round with the free-spin rounds it triggers; the next paid round starts anew,
// so coins of one spin never join the free spins of the spin before.
TEST_F(Statistics, FreeSpinRoundsAndTheSessionMaximum) {
    NoGroupsData data;
    data.AddRoundResult(controller, Winning(5), 0, false);
    data.AddRoundResult(controller, Winning(10), 2, true);
    data.AddRoundResult(controller, Winning(20), 1, true);
    data.AddRoundResult(controller, Winning(30), 0, false);
    data.AddRoundResult(controller, Winning(1), 1, true);
    EXPECT_EQ(data.Rounds, 5);
    EXPECT_EQ(data.Cost, 200) << "only paid rounds cost";
    EXPECT_EQ(data.FreeSpinRounds, 3);
    EXPECT_EQ(data.FreeSpinProfit, 31);
    EXPECT_EQ(data.MaxProfit, 30);
    EXPECT_EQ(data.MaxProfitPerFSSession, 35);
}

TEST_F(Statistics, MergeAndSavedCountersEqualOneObjectFedEverything) {
    NoGroupsData first, second, all;
    const SimpleSlotRoundResult rich({}, {Scatter("C", 3)}, {Line("A", 3, 1, 50), Line("B", 4, 0, 40)}, 100);
    const auto feed = [&](NoGroupsData& into, int spin) {
        into.AddRoundResult(controller, spin % 3 == 0 ? rich : Winning(spin * 10), 0, false);
        if (spin % 4 == 0) into.AddRoundResult(controller, Winning(2000), 1, true);
    };
    for (int spin = 0; spin < 10; ++spin) {
        feed(spin < 6 ? first : second, spin);
        feed(all, spin);
    }
    first.Merge(second);

    nlohmann::json merged, expected;
    first.SaveCounters(merged);
    all.SaveCounters(expected);
    EXPECT_EQ(merged, expected);
    // The running session total is scratch: saved, merges would add it up.
    EXPECT_FALSE(expected.contains("CurrentFreeSpinsSessionCoins"));

    NoGroupsData loaded;
    all.SaveCounters(expected);
    loaded.LoadCounters(expected);
    nlohmann::json again;
    loaded.SaveCounters(again);
    EXPECT_EQ(again, expected);
    EXPECT_EQ(loaded.HitSymbolsById.at("A").at(3).Count, all.HitSymbolsById.at("A").at(3).Count);
}

TEST_F(Statistics, MergeRefusesAnotherMachinesData) {
    NoGroupsData data;
    OtherKindData other;
    EXPECT_THROW(data.Merge(other), std::invalid_argument);
}

TEST_F(Statistics, BadSavedCountersAreRefusedNamingTheMemberAndChangeNothing) {
    NoGroupsData source;
    source.AddRoundResult(controller, Winning(700), 0, false);
    nlohmann::json good;
    source.SaveCounters(good);

    struct Case {
        const char* label;
        std::function<void(nlohmann::json&)> spoil;
        const char* member;
    };
    const Case cases[] = {
        {"missing counter", [](nlohmann::json& j) { j.erase("Cost"); }, "Cost"},
        {"text for a counter", [](nlohmann::json& j) { j["Rounds"] = "12"; }, "Rounds"},
        {"beyond 64 bits", [](nlohmann::json& j) { j["Profit"] = 18446744073709551615ull; }, "Profit"},
        {"bad hit length", [](nlohmann::json& j) { j["HitSymbolsById"]["A"]["three"] = j["HitSymbolsById"]["A"]["3"]; },
         "HitSymbolsById.A"},
        {"hit without count", [](nlohmann::json& j) { j["HitSymbolsById"]["A"]["3"].erase("Count"); }, "Count"},
        {"effects not a table", [](nlohmann::json& j) { j["WinEffects"] = 3; }, "WinEffects"},
        {"not an object", [](nlohmann::json& j) { j = nlohmann::json::array(); }, "Profit"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        nlohmann::json spoiled = good;
        c.spoil(spoiled);
        NoGroupsData target;
        target.AddRoundResult(controller, Winning(100), 0, false);
        try {
            target.LoadCounters(spoiled);
            ADD_FAILURE() << "loaded";
        } catch (const std::invalid_argument& error) {
            EXPECT_NE(std::string(error.what()).find(c.member), std::string::npos) << error.what();
        }
        EXPECT_EQ(target.Profit, 100);
        EXPECT_EQ(target.Rounds, 1);
    }
}
