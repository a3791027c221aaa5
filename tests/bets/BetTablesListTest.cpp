// The pot-bets tables list against a loopback websocket server: the tiles (level, max bet, counters,
// a language change), a tap that asks the server, its yes loading the table and its no clearing the
// choice, and the ways the visit ends (a closed socket, an unanswered check, the background).
#include <gtest/gtest.h>

#include "bets/betting/BetTablesListController.h"
#include "bets/betting/BetsData.h"
#include "bets/betting/BetsScenes.h"
#include "bets/support/BetsFixture.h"
#include "foundation/i18n/I18n.h"
#include "startup/scenes/StartupScenes.h"
#include "ui/loading/LoadingScreenManager.h"

using namespace game;

namespace {

const std::string kTables =
    R"([{"tableId":7,"tableType":"COINS","tableLevel":1,"usersOnTable":2,"usersInQueue":0,"availableBetButtons":[100,500,1000,5000]},)"
    R"({"tableId":8,"tableType":"COINS","tableLevel":5,"maxBet":2500000,"usersOnTable":6,"usersInQueue":1,"availableBetButtons":[1000,5000,10000,50000]},)"
    R"({"tableId":9,"tableType":"TOKENS","tableLevel":10,"maxBet":500,"usersOnTable":1,"usersInQueue":0,"availableBetButtons":[1,5,10,50]}])";

class BetTablesList : public betstest::BetsFixture {
protected:
    void Open() {
        OpenScene(kBetsTablesSceneName);
        Push({Envelope("TABLES_LIST", kTables)});
        ASSERT_EQ(controller()->tiles().size(), 3u);
    }
    platform::Ref<BetTablesListController> controller() { return Find<BetTablesListController>(); }
    platform::Ref<BetTable> tile(std::int32_t id) { return controller()->tiles().at(id); }
};

}  // namespace

// Catches a tile that lets a player below the table's level in, shows the level to one who has it,
// loses the max bet's engineering notation or the colour of its currency, and a counters update that
// reaches another table's texts.
TEST_F(BetTablesList, TilesShowLevelMaxBetAndCounters) {
    Open();
    EXPECT_FALSE(LoadingScreenManager::IsShown()) << "the socket's opening hides the loading screen";
    EXPECT_EQ(tile(7)->maxBetText->text(), "NO LIMIT");
    EXPECT_EQ(tile(8)->maxBetText->text(), "Max bet - 2.5M");
    EXPECT_EQ(tile(8)->levelText->text(), "") << "a level-5 table for a level-5 player";
    EXPECT_TRUE(tile(8)->thumbButton->IsInteractable());
    EXPECT_EQ(tile(9)->levelText->text(), "LEVEL 10");
    EXPECT_FALSE(Click(tile(9)->thumbButton));
    EXPECT_EQ(tile(9)->maxBetText->color(), tile(9)->tokenColor);
    EXPECT_EQ(tile(9)->currencyImages[0]->sprite(), tile(9)->tokenSprite);
    EXPECT_EQ(tile(8)->usersOnTableText->text(), "6 players");
    EXPECT_EQ(tile(8)->playersInQueueText->text(), "1 in queue");

    Push({Envelope("TABLES_COUNTERS_UPDATE", R"([{"tableId":7,"usersOnTable":4,"usersInQueue":2},{"tableId":99}])")});
    EXPECT_EQ(tile(7)->usersOnTableText->text(), "4 players");
    EXPECT_EQ(tile(7)->playersInQueueText->text(), "2 in queue");
    EXPECT_EQ(tile(8)->usersOnTableText->text(), "6 players");

    I18n::instance()->SelectLanguage(Language::pl);
    frames.Tick(2);
    EXPECT_EQ(tile(7)->usersOnTableText->text(), "4 graczy");
    EXPECT_EQ(tile(7)->playersInQueueText->text(), "2 w kolejce");
    I18n::instance()->SelectLanguage(Language::en);
}

// Catches a tap that loads the table without asking, a yes that does not load it, and a no that keeps
// the chosen table or leaves the player without a word.
TEST_F(BetTablesList, ATapAsksTheServerWhetherTheTableIsFree) {
    Open();
    ASSERT_TRUE(Click(tile(8)->thumbButton));
    EXPECT_EQ(BetsData::TableId, 8);
    frames.Advance(0.5);  // the check goes once the loading screen is up
    ASSERT_TRUE(ws.WaitForFrames(1));
    EXPECT_EQ(ws.Frames()[0], R"({"event":"CHECK_AVAILABILITY","data":"8"})");
    Push({Envelope("CHECK_AVAILABILITY", "false")});
    EXPECT_EQ(DialogMessage(), "You are already playing at another table.");
    EXPECT_EQ(BetsData::TableId, 0);
    EXPECT_EQ(BetsData::MaxBet, 0);
    frames.Advance(0.5);
    EXPECT_FALSE(LoadingScreenManager::IsShown());
    EXPECT_EQ(ActiveScene(), kBetsTablesSceneName);

    ASSERT_TRUE(Click(tile(7)->thumbButton));
    frames.Advance(0.5);
    ASSERT_TRUE(ws.WaitForFrames(2));
    Push({Envelope("CHECK_AVAILABILITY", "true")});
    frames.Tick(3);
    EXPECT_EQ(ActiveScene(), kBetsTableSceneName);
    EXPECT_EQ(BetsData::TableId, 7);
    EXPECT_EQ(BetsData::AvailableBetButtonValues, (std::vector<std::int64_t>{100, 500, 1000, 5000}));
}

// Catches a list that stays on a dead socket, waits for ever on an unanswered check, or keeps the
// player there when the application goes to the background.
TEST_F(BetTablesList, TheVisitEndsOnACloseAnUnansweredCheckOrTheBackground) {
    Open();
    ws.CloseAll(1000);
    TickStillUntil([&] { return ActiveScene() == kLobbySceneAlias; }, "the lobby after the close");
    EXPECT_EQ(DialogMessage(), "Disconnected from the bets server");

    Open();
    ASSERT_TRUE(Click(tile(7)->thumbButton));
    frames.Advance(0.5);
    ASSERT_TRUE(ws.WaitForFrames(1));
    frames.Advance(BetTablesListController::kAvailabilityTimeoutSeconds - 1);
    EXPECT_EQ(ActiveScene(), kBetsTablesSceneName) << "still waiting for the answer";
    frames.Advance(2);
    EXPECT_EQ(ActiveScene(), kLobbySceneAlias);
    EXPECT_EQ(DialogMessage(), "Disconnected from the bets server");

    Open();
    frames.engine().SetApplicationPaused(true);
    frames.Advance(1);
    EXPECT_EQ(ActiveScene(), kLobbySceneAlias);
}
