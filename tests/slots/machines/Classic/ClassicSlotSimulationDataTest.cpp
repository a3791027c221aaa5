// Classic's statistics: the "Feature" and "Feature Results" groups with their "{0} ({1:P})" values,
// and feature counts that survive merging and saving exactly.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "ClassicTestMachine.h"
#include "slots/machines/Classic/ClassicSlotSimulationData.h"
#include "slots/machines/DeveverEdezur/DeveverEdezurSimulationData.h"

using namespace game;
using namespace classictest;

namespace {

// Rounds are built by hand and fed straight into the statistics, so no spin is played and the
// feature symbols are exactly those a test lists. Feed turns names into round results, and Entries
// flattens a group into title and value pairs that can be compared in order. The tests then check
// the displayed shares, and that counting in two halves and merging equals counting everything at
// once.
class ClassicStatsTest : public ClassicTest {
protected:
    // Rounds whose feature symbol is given ("" for no feature), on a screen of that symbol.
    void Feed(BaseSlotSimulationData& data, const std::vector<std::string>& features) {
        // An existing controller is reused, because Make would replace it and destroy the old one.
        auto& classic = controller ? *controller : Make();
        for (const auto& name : features) {
            std::optional<KvSlotFeatureResult> feature;
            if (!name.empty()) feature.emplace(name);
            const ClassicSlotRoundResult round(Grid({"AAA", "BBB", "AAA"}), {}, {}, 100, feature);
            data.AddRoundResult(classic, round, 0, false);
        }
    }
    static std::vector<std::pair<std::string, std::string>> Entries(const SimulatorStatGroup& group) {
        std::vector<std::pair<std::string, std::string>> entries;
        for (const auto& entry : group.Entries()) entries.emplace_back(entry.Title, entry.Value);
        return entries;
    }
    using Entries_t = std::vector<std::pair<std::string, std::string>>;
};

}  // namespace

TEST_F(ClassicStatsTest, FeatureGroupsCountFeatureRoundsAndTheirSymbols) {
    const auto data = ClassicSlotSimulatorDataProvider().CreateSimulationData();
    auto groups = data->GetAdditionalStatGroups();
    // This has to be an ASSERT, since the lines below index both groups.
    ASSERT_EQ(groups.size(), 2u);
    EXPECT_EQ(groups[0].GroupName, "Feature");
    EXPECT_EQ(Entries(groups[0]), (Entries_t{{"Feature hits", "0 (0.00%)"}}));
    EXPECT_EQ(groups[1].GroupName, "Feature Results");
    EXPECT_TRUE(groups[1].Entries().empty());

    Feed(*data, {"W", "", "B", "W", "", "", "S"});
    groups = data->GetAdditionalStatGroups();
    EXPECT_EQ(Entries(groups[0]), (Entries_t{{"Feature hits", "4 (57.14%)"}}));
    // These shares are of the feature hits, not of the rounds: W has 2 of 4, 50%, whereas the hits
    // above are 4 of 7 rounds, 57.14%.
    EXPECT_EQ(Entries(groups[1]), (Entries_t{{"W", "2 (50.00%)"}, {"B", "1 (25.00%)"}, {"S", "1 (25.00%)"}}));
    EXPECT_EQ(data->Rounds, 7);
}

TEST_F(ClassicStatsTest, FeatureCountsMergeAndSaveExactly) {
    const std::vector<std::string> first{"B", "", "W"}, second{"W", "S", "", "W"};
    ClassicSlotSimulationData all, a, b;
    Feed(all, first);
    Feed(all, second);
    Feed(a, first);
    Feed(b, second);
    a.Merge(b);
    nlohmann::json expected, merged;
    all.SaveCounters(expected);
    a.SaveCounters(merged);
    EXPECT_EQ(merged, expected);
    // The first half brings 2 hits and the second 3. W appears once and twice, giving 3, which is
    // the 60% of 5 shown after loading.
    EXPECT_EQ(a.FeatureHits(), 5);
    EXPECT_EQ(a.FeatureResults().at("W"), 3);

    ClassicSlotSimulationData loaded;
    loaded.LoadCounters(merged);
    nlohmann::json again;
    loaded.SaveCounters(again);
    EXPECT_EQ(again, expected);
    EXPECT_EQ(loaded.GetAdditionalStatGroups()[1].Entries().front().Value, "3 (60.00%)");

    // Dropping one counter shows that an incomplete save is refused rather than read as zero.
    merged.erase("FeatureHits");
    EXPECT_THROW(loaded.LoadCounters(merged), std::invalid_argument);
    EXPECT_THROW(a.Merge(DeveverEdezurSimulationData()), std::invalid_argument);
}
