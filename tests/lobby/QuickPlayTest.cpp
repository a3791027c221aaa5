// The quick-play row: what it holds for a list, how the day and the last played machine choose it,
// the tutorial machine's place, and the lists that leave little or nothing to choose from.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "lobby/LobbyFixture.h"
#include "lobby/TutorialHooks.h"
#include "ui/support/TestTutorial.h"
#include "lobby/slots/SlotsDataSource.h"
#include "lobby/slots/SlotsQuickPlayDataSource.h"

using namespace game;

namespace lobbytest {

class QuickPlayRow : public LobbyTest {
protected:
    // Seven machines, ids 1 to 7: 1 and 2 disabled, 7 above the player's level 10.
    void UseSevenMachines() {
        std::vector<SlotData> machines;
        for (int id = 1; id <= 7; ++id) machines.push_back(Machine(id, "M" + std::to_string(id)));
        UseMachines(machines, 3);
    }
    static std::vector<SlotInfo> SevenInfos() {
        std::vector<SlotInfo> infos;
        for (int id = 1; id <= 7; ++id) infos.push_back(SlotInfo{id, id == 7 ? 20 : 1, false, id > 2, id});
        return infos;
    }
    std::vector<std::int32_t> Row() {
        frames.Tick();
        return Ids(SlotsQuickPlayDataSource::instance()->QuickPlaySlots.Value());
    }
    std::vector<std::int32_t> RowFor(const std::vector<SlotInfo>& infos) {
        SlotsDataSource::ProcessRemoteSlotsList(infos);
        return Row();
    }
    static bool Unique(const std::vector<std::int32_t>& ids) { return std::set(ids.begin(), ids.end()).size() == ids.size(); }
};

// The first enabled machine leads; three more come from the enabled, unlocked rest, never twice.
TEST_F(QuickPlayRow, TheFirstEnabledMachineThenThreeOthersOfTheDay) {
    SignIn(10);
    UseSevenMachines();
    const auto row = RowFor(SevenInfos());
    ASSERT_EQ(row.size(), 4u);
    EXPECT_EQ(row[0], 3);
    EXPECT_TRUE(Unique(row));
    for (auto id : row) {
        EXPECT_NE(id, 1) << "disabled";
        EXPECT_NE(id, 2) << "disabled";
        EXPECT_NE(id, 7) << "locked";
    }
}

// The row is drawn for the device's UTC day: later the same day it is the same.
TEST_F(QuickPlayRow, TheSameDayGivesTheSameRow) {
    SignIn(10);
    UseSevenMachines();
    device().SetUtcNowMillis(1798329600000 + 60000);  // 2026-12-27 00:01 UTC
    const auto morning = RowFor(SevenInfos());
    device().SetUtcNowMillis(1798329600000 + 86340000);  // 23:59
    EXPECT_EQ(RowFor(SevenInfos()), morning);
    EXPECT_EQ(SlotsQuickPlayDataSource::DeviceDayOfYear(), 361);
}

// Stored as the last played machine, a machine of the pool is the third tile; the first enabled
// machine, already leading, is not repeated and another drawn one takes its place.
TEST_F(QuickPlayRow, TheLastPlayedMachineIsOfferedOnceAndNeverRepeated) {
    SignIn(10);
    UseSevenMachines();
    SlotsQuickPlayDataSource::UpdateLastPlayedSlot(6);
    EXPECT_EQ(prefs().GetInt("last_played_slot_5", -1), 6);
    auto row = RowFor(SevenInfos());
    ASSERT_EQ(row.size(), 4u);
    EXPECT_EQ(row[2], 6);
    EXPECT_TRUE(Unique(row));

    SlotsQuickPlayDataSource::UpdateLastPlayedSlot(3);
    row = RowFor(SevenInfos());
    ASSERT_EQ(row.size(), 4u);
    EXPECT_EQ(std::count(row.begin(), row.end(), 3), 1);
    EXPECT_TRUE(Unique(row));
}

// While the first-game tutorial runs, the tutorial machine (id 3), enabled, unlocked and not first,
// is the second tile, and its tile goes to the tutorial's lobby step.
TEST_F(QuickPlayRow, TheTutorialMachineIsTheSecondTileWhileTheTutorialRuns) {
    int assigned = -1;
    platform::Ref<uitest::TestTutorial> tutorial;
    uitest::ProvideGameTutorial(tutorial);
    auto& hooks = TutorialHooks::current();
    hooks.assignTutorialSlotTile = [&assigned](SlotTile& tile) { assigned = tile.Slot()->id; };
    SignIn(10);
    UseSevenMachines();
    ServeSlotList(SlotListJson({SlotJson(1, false), SlotJson(2, false), SlotJson(3, true, 1, 3), SlotJson(4, true, 1, -1),
                                SlotJson(5, true, 1, 5), SlotJson(6, true, 1, 6), SlotJson(7, true, 20, 7)}));
    EnterLobby();
    const auto row = ShownIds(*QuickPlay());
    ASSERT_GE(row.size(), 2u);
    EXPECT_EQ(row[0], 4);
    EXPECT_EQ(row[1], 3);
    EXPECT_EQ(assigned, 3);
}

// One enabled machine gives a row of one tile; none at all gives an empty row, and the lobby is up.
TEST_F(QuickPlayRow, FewEnabledMachinesGiveAShortRow) {
    SignIn(10);
    UseSevenMachines();
    ServeSlotList(SlotListJson({SlotJson(1, false), SlotJson(5, true), SlotJson(6, false)}));
    EnterLobby();
    EXPECT_EQ(ShownIds(*QuickPlay()), (std::vector<std::int32_t>{5}));

    ServeSlotList(SlotListJson({SlotJson(1, false), SlotJson(6, false)}));
    EnterLobby();
    EXPECT_FALSE(CriticalErrorShown());
    EXPECT_TRUE(ShownIds(*QuickPlay()).empty());
    EXPECT_EQ(ShownIds(*AllSlots()), (std::vector<std::int32_t>{1, 6}));
    EXPECT_TRUE(logs.Contains(platform::LogLevel::Warning, "no enabled machine"));
}

}  // namespace lobbytest
