// The mini-roulette tables list against a loopback websocket server: the tiles (level, currency, max
// bet), a tap that asks the server, its yes storing the table and loading the table scene and its no
// keeping the player on the list, and the ways the visit ends (a closed socket, no list, no answer).
#include <gtest/gtest.h>

#include "bets/common/RouletteData.h"
#include "bets/roulette/RouletteScenes.h"
#include "bets/roulette/RouletteTablesController.h"
#include "bets/support/BetsFixture.h"
#include "startup/scenes/StartupScenes.h"
#include "ui/loading/LoadingScreenManager.h"

using namespace game;

namespace {

const std::string kTables =
    R"([{"id":1,"name":"<i>Open</i>","betCurrency":"COINS","level":1,"availableBets":[100,500,1000]},)"
    R"({"id":2,"name":"High","betCurrency":"TOKENS","level":5,"maxBet":2500000,"availableBets":[1,5,10]}])";

class RouletteTablesList : public betstest::BetsFixture {
protected:
    void Open() {
        OpenScene(kMiniRouletteTablesSceneName);
        Push({Envelope("TABLE_LIST", kTables)});
        ASSERT_EQ(controller()->tiles().size(), 2u);
    }
    platform::Ref<RouletteTablesController> controller() { return Find<RouletteTablesController>(); }
    platform::Ref<RouletteTable> tile(std::size_t i) { return controller()->tiles().at(i); }
};

}  // namespace

// Catches a tile that lets a player below its level ask for it, a greyed tile for one who has the
// level, the wrong currency picture, a max bet without its engineering notation, a name taken as
// markup, and a second list that replaces the first's tiles.
TEST_F(RouletteTablesList, TilesShowLevelCurrencyAndMaxBet) {
    Profile().level.SetValue(3);
    Open();
    EXPECT_FALSE(LoadingScreenManager::IsShown()) << "the list hides the loading screen";
    EXPECT_EQ(tile(0)->maxStakeText->text(), "NO LIMIT");
    EXPECT_EQ(tile(0)->label->text(), platform::EscapeRichText("<i>Open</i>"));
    EXPECT_EQ(tile(0)->tableImage->sprite(), tile(0)->coinsTableSprite);
    EXPECT_FALSE(tile(0)->tableGrayscaleEffect->enabled());
    EXPECT_EQ(tile(1)->maxStakeText->text(), "Max bet: 2.5M");
    EXPECT_EQ(tile(1)->requiredLevelText->text(), "LEVEL 5");
    EXPECT_EQ(tile(1)->tableImage->sprite(), tile(1)->tokensTableSprite);
    EXPECT_TRUE(tile(1)->tableGrayscaleEffect->enabled());
    EXPECT_TRUE(tile(1)->maxStakeLabelGrayscaleEffect->enabled());
    Click(tile(1)->button);
    frames.Advance(1);
    EXPECT_FALSE(LoadingScreenManager::IsShown());
    EXPECT_TRUE(ws.Frames().empty()) << "a table above the player's level is not asked for";

    Push({Envelope("TABLE_LIST", kTables)});
    EXPECT_EQ(controller()->tiles().size(), 4u) << "a second list adds its tiles";
}

// Catches a yes that does not store the table or load its scene, and a no that leaves the player
// without a word or stores the table anyway.
TEST_F(RouletteTablesList, ATapAsksTheServerWhetherThePlayerMayTakeTheTable) {
    RouletteData::SetTableData(9, std::nullopt, BetCurrency::COINS, {});
    Open();
    ASSERT_TRUE(Click(tile(1)->button));
    frames.Advance(0.5);
    ASSERT_TRUE(ws.WaitForFrames(1));
    EXPECT_EQ(ws.Frames()[0], R"({"event":"CHECK_AVAILABILITY","data":"2"})");
    Push({Envelope("CHECK_AVAILABILITY", "false")});
    EXPECT_EQ(DialogMessage(), "You are already playing at another table.");
    EXPECT_EQ(RouletteData::tableId, 9) << "a refused table is not stored";
    frames.Advance(0.5);
    EXPECT_FALSE(LoadingScreenManager::IsShown());

    ASSERT_TRUE(Click(tile(1)->button));
    frames.Advance(0.5);
    ASSERT_TRUE(ws.WaitForFrames(2));
    Push({Envelope("CHECK_AVAILABILITY", "true")});
    frames.Tick(3);
    EXPECT_EQ(ActiveScene(), kMiniRouletteTableSceneName);
    EXPECT_EQ(RouletteData::tableId, 2);
    EXPECT_EQ(RouletteData::maxBet, 2500000);
    EXPECT_EQ(RouletteData::tableType, BetCurrency::TOKENS);
    EXPECT_EQ(RouletteData::availableStakes, (std::vector<std::int64_t>{1, 5, 10}));
}

// Catches a list that stays on a dead socket, or waits for ever for the tables or for an answer.
TEST_F(RouletteTablesList, TheVisitEndsOnACloseNoListOrNoAnswer) {
    Open();
    ws.CloseAll(1000);
    TickStillUntil([&] { return ActiveScene() == kLobbySceneAlias; }, "the lobby after the close");
    EXPECT_EQ(DialogMessage(), "Disconnected from the roulette server");

    OpenScene(kMiniRouletteTablesSceneName);
    frames.Advance(RouletteTablesController::kTimeoutSeconds - 1);
    EXPECT_EQ(ActiveScene(), kMiniRouletteTablesSceneName) << "still waiting for the list";
    frames.Advance(2);
    EXPECT_EQ(ActiveScene(), kLobbySceneAlias);
    EXPECT_EQ(DialogMessage(), "Disconnected from the roulette server");

    Open();
    ASSERT_TRUE(Click(tile(0)->button));
    frames.Advance(0.5);
    ASSERT_TRUE(ws.WaitForFrames(1));
    frames.Advance(RouletteTablesController::kTimeoutSeconds - 1);
    EXPECT_EQ(ActiveScene(), kMiniRouletteTablesSceneName) << "still waiting for the answer";
    frames.Advance(2);
    EXPECT_EQ(ActiveScene(), kLobbySceneAlias);
    EXPECT_EQ(DialogMessage(), "Disconnected from the roulette server");
}
