// The pot-bets table against a loopback websocket server, its countdown on the device clock: the
// ranking and chances, composing and placing a raise within the time, the max bet and the balance, a
// drawn round with the reel, the winner and the held experience update, a lone bet coming back, and
// the ways the screen ends (back, kick, a closed socket, the background).
#include <gtest/gtest.h>

#include "bets/betting/BetsController.h"
#include "bets/betting/BetsData.h"
#include "bets/betting/BetsScenes.h"
#include "bets/support/BetsFixture.h"
#include "foundation/GameData.h"
#include "startup/scenes/StartupScenes.h"
#include "ui/dialogs/DialogWindow.h"
#include "ui/levelup/LevelUpEffect.h"
#include "ui/navigation/HeaderBackAction.h"

using namespace game;

namespace {

std::string BetJson(std::int64_t id, std::int64_t value, const std::string& nick = "P") {
    return R"({"user":{"id":)" + std::to_string(id) + R"(,"nick":")" + nick + R"(","avatarId":1},"betValue":)" +
           std::to_string(value) + "}";
}

std::string Bets(std::initializer_list<std::pair<std::int64_t, std::int64_t>> bets) {
    std::string list;
    for (const auto& [id, value] : bets) list += (list.empty() ? "" : ",") + BetJson(id, value);
    return "[" + list + "]";
}

// The header's back button as the lobby's: found in the loaded scenes, as the lobby's finder does.
class HeaderStandIn : public IHeaderBackAction {
public:
    std::function<void()> action;
    std::vector<std::string> calls;
    void OverrideBackAction(std::function<void()> a) override {
        action = std::move(a);
        calls.push_back("override");
    }
    void ResetBackAction() override { action = nullptr; }
    void SetBackActionButtonSprite() override { calls.push_back("arrow"); }
    void SetHomeActionButtonSprite() override { calls.push_back("house"); }
    void SetBackButtonInteractable(bool) override {}
};

class BetsTableScreen : public betstest::BetsFixture {
protected:
    BetsTableScreen() {
        HeaderBackAction::Install([this]() -> IHeaderBackAction* {
            platform::Engine::Current().FindObjectsOfType<BetsController>(true);
            return &header;
        });
    }
    ~BetsTableScreen() override { HeaderBackAction::Install({}); }
    HeaderStandIn header;
    void Open(std::optional<std::int64_t> maxBet = 2500) {
        game::BetsTable table;
        table.tableId = 7;
        table.maxBet = maxBet;
        table.availableBetButtons = {100, 500, 1000, 5000};
        BetsData::SetTableData(table);
        OpenScene(kBetsTableSceneName);
        Push({Envelope("QUEUE_STATE_UPDATE", "ACTIVE"), Envelope("ROUND_STATE", R"({"timeLeft":20000})")});
    }
    platform::Ref<BetsController> controller() { return Find<BetsController>(); }
    // The device clock so that this many whole seconds of betting are left.
    void SecondsLeft(std::int64_t seconds) {
        device().SetUtcNowMillis(kDeviceNow + 20000 - seconds * 1000 - 500);
        frames.Tick();
    }
    bool Plus(std::size_t row) { return Click(controller()->betRows()[row]->plusButton); }
};

}  // namespace

// Catches equal bets given different places, a place count that skips after a tie, a row colour off
// by one, the player's own row not following his bet, an escaped nickname missing, and a pot of 0
// that divides.
TEST_F(BetsTableScreen, TheRankingSharesPlacesAndChances) {
    Open();
    Push({Envelope("UPDATE_BETS_LIST", "[]")});
    EXPECT_EQ(controller()->potText->text(), "0");
    EXPECT_EQ(controller()->currentUser->percentChanceText->text(), "0%");
    Push({Envelope("UPDATE_BETS_LIST", "[" + BetJson(1, 100) + "," + BetJson(17, 300) + "," + BetJson(2, 500, "<b>Bo</b>") +
                                           "," + BetJson(3, 300) + "]")});
    const auto& rows = controller()->rankingRows();
    ASSERT_EQ(rows.size(), 100u);
    const std::int32_t expectedPlaces[] = {1, 2, 2, 3};
    for (int i = 0; i < 4; ++i) {
        EXPECT_TRUE(rows[i]->gameObject().activeSelf());
        EXPECT_EQ(rows[i]->background->color(), rows[i]->topPaymentsColors[expectedPlaces[i] - 1]) << "row " << i;
    }
    EXPECT_FALSE(rows[4]->gameObject().activeSelf());
    EXPECT_EQ(rows[0]->bet()->betValue, 500);
    EXPECT_EQ(rows[0]->nicknameText->text(), platform::EscapeRichText("<b>Bo</b>"));
    EXPECT_EQ(rows[0]->percentChanceText->text(), "41.67%");
    EXPECT_EQ(rows[3]->coinsValueTExt->text(), "100");
    EXPECT_EQ(controller()->potText->text(), "1.2K");
    EXPECT_EQ(controller()->currentUser->percentChanceText->text(), "25.00%");
    frames.Advance(1);
    EXPECT_FLOAT_EQ(controller()->leftChanceBar->fillAmount(), 0.25f);
}

// Catches raises taken below the bet in the pot, past the max bet or the balance, controls live in the
// last seconds, a max stake that acts with fewer than 5 seconds, and a raise sent as the new total.
TEST_F(BetsTableScreen, ARaiseIsComposedWithinTimeMaxBetAndBalance) {
    Open();
    Push({Envelope("UPDATE_BETS_LIST", Bets({{17, 200}, {2, 900}}))});
    ASSERT_EQ(BetsData::CurrentBetValue(), 200);
    controller()->UpdateCurrentBet(-100);
    EXPECT_EQ(BetsData::CurrentBetValue(), 200) << "never below the bet in the pot";
    BetsData::MaxBet = 250;
    controller()->UpdateCurrentBet(100);
    EXPECT_EQ(BetsData::CurrentBetValue(), 250);
    BetsData::MaxBet = 2500;
    Profile().coins.SetValue(50);
    controller()->UpdateCurrentBet(100);
    EXPECT_EQ(BetsData::CurrentBetValue(), 250) << "short of the raise";
    Profile().coins.SetValue(5000);

    SecondsLeft(4);
    EXPECT_TRUE(controller()->maxStakeButton->IsInteractable());
    controller()->SetMaxBetValue();
    EXPECT_EQ(BetsData::CurrentBetValue(), 250) << "max stake needs 5 seconds";
    SecondsLeft(5);
    controller()->SetMaxBetValue();
    EXPECT_EQ(BetsData::CurrentBetValue(), 2500) << "min(2500 - 200, 5000) + 200";

    SecondsLeft(2);
    EXPECT_FALSE(controller()->placeBetButton->IsInteractable());
    EXPECT_FALSE(controller()->maxStakeButton->IsInteractable());
    EXPECT_FALSE(controller()->betRows()[0]->minusButton->IsInteractable());
    SecondsLeft(3);
    ASSERT_TRUE(Click(controller()->placeBetButton));
    ASSERT_TRUE(ws.WaitForFrames(1));
    EXPECT_EQ(ws.Frames()[0], R"({"event":"PLACE_BET","data":"2300"})");
    EXPECT_EQ(Profile().coins.Value(), 2700);
    EXPECT_TRUE(controller()->isPlacingBet());
    EXPECT_FALSE(Click(controller()->placeBetButton) && ws.WaitForFrames(2, std::chrono::milliseconds(200)))
        << "one raise at a time";
    Push({Envelope("UPDATE_BETS_LIST", Bets({{17, 2500}, {2, 900}}))});
    EXPECT_FALSE(controller()->isPlacingBet());
}

// Catches a max-stake button shown without a max bet, and plus buttons capped by anything but the
// balance there.
TEST_F(BetsTableScreen, WithoutAMaxBetOnlyTheBalanceLimits) {
    Open(std::nullopt);
    EXPECT_FALSE(controller()->maxStakeButton->gameObject().activeSelf());
    SecondsLeft(10);
    EXPECT_TRUE(Plus(3));
    EXPECT_EQ(BetsData::CurrentBetValue(), 5000);
    frames.Tick();
    EXPECT_FALSE(controller()->betRows()[0]->plusButton->IsInteractable()) << "5100 is more than the balance";
}

// Catches a drawn round shown before the reel ends, the winner's balances not taken, the held
// experience update applied early or without its celebration, and a lone bet that does not come back.
TEST_F(BetsTableScreen, ADrawnRoundShowsTheWinnerAfterTheReel) {
    Open();
    Push({Envelope("UPDATE_BETS_LIST", Bets({{17, 900}, {2, 100}}))});
    Push({Envelope("UPDATE_LEVEL", R"({"userId":17,"points":50,"requiredPoints":100,"pointsNorm":0.5,"level":6,)"
                                   R"("coins":6300,"tokens":110,"prizeResources":{"coins":200,"tokens":10}})"),
          Envelope("RESULTS_STATE", R"({"userId":17,"userProfile":{"nick":"Me","coins":6100,"tokens":100},)"
                                    R"("betValue":900,"chance":0.9,"betsCount":2})")});
    EXPECT_EQ(Profile().coins.Value(), 6100) << "the prize is held for the celebration";
    EXPECT_EQ(Profile().level.Value(), 5);
    EXPECT_FALSE(controller()->winnerPanel->activeSelf());
    EXPECT_TRUE(controller()->reel->IsSpinning());
    frames.Advance(BetsController::kReelSeconds + 0.2);
    EXPECT_TRUE(controller()->winnerPanel->activeSelf());
    EXPECT_EQ(controller()->winnerText->text(), "Winner: Me");
    EXPECT_EQ(controller()->winnerChanceText->text(), "Chance: 90.00%");
    EXPECT_EQ(Profile().level.Value(), 6);
    EXPECT_EQ(Profile().coins.Value(), 6100) << "the winner's balance from the result, after the update";
    EXPECT_FALSE(frames.engine().FindObjectsOfType<LevelUpEffect>().empty());
    ASSERT_TRUE(GameData::User()->LastLevelUpReward);
    EXPECT_EQ(GameData::User()->LastLevelUpReward->coins, 200);

    Push({Envelope("ROUND_STATE", R"({"timeLeft":20000})")});
    EXPECT_FALSE(controller()->winnerPanel->activeSelf());
    Profile().coins.SetValue(5000);
    Push({Envelope("RESULTS_STATE", R"({"userId":17,"userProfile":{"coins":5400,"tokens":100},"betValue":400,"betsCount":1})")});
    EXPECT_EQ(Profile().coins.Value(), 5400) << "a lone bet comes back";
    EXPECT_FALSE(controller()->reel->IsSpinning());
    frames.Advance(BetsController::kReelSeconds + 0.2);
    EXPECT_FALSE(controller()->winnerPanel->activeSelf());
}

// Catches a back button that leaves a composed bet without asking (or is not the table's), a table
// that looks for the header while its scene is torn down, a kick that stays, a closed socket
// that leaves the player on a dead table, a close while leaving that says more, and a pause that
// waits; BetsData is cleared when the table goes.
TEST_F(BetsTableScreen, TheScreenReturnsToTheLobby) {
    Open();
    EXPECT_EQ(header.calls, (std::vector<std::string>{"override", "house"}));
    SecondsLeft(10);
    ASSERT_TRUE(Plus(0));
    ASSERT_TRUE(header.action);
    header.action();
    EXPECT_EQ(DialogMessage(), "Your bet stays in the pot if you leave. Leave the table?");
    EXPECT_EQ(ActiveScene(), kBetsTableSceneName);
    Find<DialogWindow>()->CloseWindow();
    frames.Advance(1);

    Push({Envelope("KICK", "inactive")});
    frames.Advance(1);
    EXPECT_EQ(ActiveScene(), kLobbySceneAlias);
    EXPECT_EQ(DialogMessage(), "You lost your seat at the table: you did not bet for too long.") << "shown in the lobby";
    EXPECT_EQ(BetsData::TableId, 0);

    Open();
    const auto dialogsBefore = frames.engine().FindObjectsOfType<DialogWindow>().size();
    ws.CloseAll(1000);
    TickUntil([&] { return ActiveScene() == kLobbySceneAlias; }, "the lobby after the close");
    EXPECT_EQ(DialogMessage(), "Disconnected from the bets server");
    EXPECT_LE(frames.engine().FindObjectsOfType<DialogWindow>().size(), dialogsBefore + 1)
        << "the leaving table's own close says nothing more";

    Open();
    frames.engine().SetApplicationPaused(true);
    frames.Advance(1);
    EXPECT_EQ(ActiveScene(), kLobbySceneAlias);
}
